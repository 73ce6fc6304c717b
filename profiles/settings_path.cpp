#include "profiles/settings_path.h"

#include <sys/stat.h>
#include <unistd.h>

std::string SettingsPathBeside(const std::string& programPath) {
    const auto slash = programPath.rfind('/');
    const auto nameStart = slash == std::string::npos ? 0 : slash + 1;
    const auto dot = programPath.rfind('.');
    const bool hasExtension = dot != std::string::npos && dot >= nameStart;
    return (hasExtension ? programPath.substr(0, dot) : programPath) + ".ini";
}

std::string ChooseSettingsPath(const std::string& programPath, const std::string& xdgConfigHome,
                               const std::string& home) {
    const std::string beside = SettingsPathBeside(programPath);
    const auto slash = beside.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : beside.substr(0, slash);
    struct stat st {};
    if (::stat(beside.c_str(), &st) == 0 || ::access(folder.c_str(), W_OK) == 0) {
        return beside;
    }
    const std::string configHome = !xdgConfigHome.empty() ? xdgConfigHome : home + "/.config";
    const std::string fileName = slash == std::string::npos ? beside : beside.substr(slash + 1);
    return configHome + "/tappalundo/" + fileName;
}
