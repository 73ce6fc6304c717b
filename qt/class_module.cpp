#include "qt/class_module.h"

#include <filesystem>
#include <mutex>
#include <vector>

#include "qt/module_places.h"
#include "text/ui_text.h"

const ClassModule* LoadClassModuleFrom(const std::vector<std::filesystem::path>& places,
                                       std::string* error) {
    std::string tried;
    if (void* entry = ModuleEntry(places, kClassModule, kClassEntry, &tried)) {
        return reinterpret_cast<ClassModuleEntry>(entry)();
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
