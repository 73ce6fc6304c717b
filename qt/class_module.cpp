#include "qt/class_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <mutex>
#include <vector>

#include "text/ui_text.h"

namespace {

// The program's own folder, from the running file: the command-line tasks look before any
// QCoreApplication exists.
std::filesystem::path ProgramFolder() {
    char buffer[PATH_MAX];
    const auto n = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    if (n <= 0) return {};
    return std::filesystem::path(std::string(buffer, static_cast<std::size_t>(n))).parent_path();
}

// Installed in the lib folder beside the program's bin, beside the program in a build, or in
// the build tree the program came from.
std::vector<std::filesystem::path> ModulePlaces() {
    const std::filesystem::path program = ProgramFolder();
    std::vector<std::filesystem::path> places{program / "../lib/tappalundo/modules", program};
#ifdef TAPPALUNDO_BUILD_DIR
    places.emplace_back(TAPPALUNDO_BUILD_DIR);
#endif
    return places;
}

}  // namespace

const ClassModule* LoadClassModuleFrom(const std::vector<std::filesystem::path>& places,
                                       std::string* error) {
    std::string tried;
    for (const std::filesystem::path& folder : places) {
        const std::filesystem::path path = (folder / kClassModule).lexically_normal();
        std::error_code ignored;
        if (!std::filesystem::exists(path, ignored)) continue;
        void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            tried += std::string(::dlerror()) + '\n';
            continue;
        }
        const auto entry = reinterpret_cast<ClassModuleEntry>(::dlsym(handle, kClassEntry));
        if (entry != nullptr) return entry();
    }
    std::string message = Tr("ClassModule", "Сервер класса недоступен: не найден модуль %1.");
    message.replace(message.find("%1"), 2, kClassModule);
    if (!tried.empty()) message += '\n' + tried.substr(0, tried.size() - 1);
    if (error != nullptr) *error = message;
    return nullptr;
}

namespace {

// Refuses every run with the module's error: the runs stay in the outbox.
class MissingModule : public RunUpload {
  public:
    explicit MissingModule(std::string error) : error_(std::move(error)) {}

    UploadResult Send(const std::vector<OutgoingRun>&) override { return Refused(); }
    std::vector<OutgoingRun> LearnersRuns(UploadResult& result) override {
        result = Refused();
        return {};
    }
    void Interrupt() override {}

  private:
    UploadResult Refused() const {
        UploadResult result;
        result.kind = UploadResult::Kind::kRefused;
        result.message = error_;
        return result;
    }

    std::string error_;
};

}  // namespace

const ClassModule* LoadClassModule(std::string* error) {
    static std::once_flag once;
    static const ClassModule* module = nullptr;
    static std::string failure;
    std::call_once(once, [] { module = LoadClassModuleFrom(ModulePlaces(), &failure); });
    if (module == nullptr && error != nullptr) *error = failure;
    return module;
}

std::unique_ptr<RunUpload> ModuleLessUpload(std::string error) {
    return std::make_unique<MissingModule>(std::move(error));
}

std::unique_ptr<RunUpload> MakeClassUpload(const std::string& conninfo) {
    std::string error;
    const ClassModule* module = LoadClassModule(&error);
    if (module == nullptr) return ModuleLessUpload(error);
    return module->makeUpload(conninfo);
}
