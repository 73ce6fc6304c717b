/*
 * Finds module files on disk and loads an entry point from them. ModulePlaces lists folders,
 * starting from that of the running executable, and ModuleEntry walks such a list in order until a
 * file opens and has the entry.
 */
#include "qt/module_places.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace {

// The program's own folder, from the running file.
std::filesystem::path ProgramFolder() {
    char buffer[PATH_MAX];
    // readlink adds no closing zero, so n alone bounds the string.
    const auto n = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    if (n <= 0) return {};
    return std::filesystem::path(std::string(buffer, static_cast<std::size_t>(n))).parent_path();
}

}  // namespace

std::vector<std::filesystem::path> ModulePlaces() {
    const std::filesystem::path program = ProgramFolder();
    std::vector<std::filesystem::path> places{program / "../lib/tappalundo/modules", program};
#ifdef TAPPALUNDO_BUILD_DIR
    places.emplace_back(TAPPALUNDO_BUILD_DIR);
#endif
    return places;
}

void* ModuleEntry(const std::vector<std::filesystem::path>& places, const char* file,
                  const char* entry, std::string* tried) {
    for (const std::filesystem::path& folder : places) {
        // From /usr/bin, the first place becomes /usr/lib/tappalundo/modules/ and the file name.
        const std::filesystem::path path = (folder / file).lexically_normal();
        std::error_code ignored;
        if (!std::filesystem::exists(path, ignored)) continue;
        void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            if (tried != nullptr) *tried += std::string(::dlerror()) + '\n';
            continue;
        }
        // The handle stays open: closing it could unmap the code behind the returned address.
        if (void* found = ::dlsym(handle, entry)) return found;
    }
    return nullptr;
}
