// Free typing of any text file: the names the open dialog gives.
#include "lessons/free_typing.h"

#include <sys/stat.h>

// The stat test leaves an existing file without an extension under its own name.
std::string WithTextExtension(const std::string& path) {
    struct stat st {};
    const auto slash = path.rfind('/');
    const auto name = slash == std::string::npos ? 0 : slash + 1;
    // Searched from the last component on, so "/a.b/text" still gains ".txt".
    const bool hasExtension = path.find('.', name) != std::string::npos;
    if (hasExtension || ::stat(path.c_str(), &st) == 0) {
        return path;
    }
    return path + ".txt";
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {};
    }
    // "/file" lies in "/", where cutting before the slash would leave "".
    return slash == 0 ? "/" : path.substr(0, slash);
}
