/*
 * Makes missing folders and files owner-only, and takes ones that already exist as success.
 */
#include "profiles/private_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

std::string ParentFolder(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool MakePrivateFolders(const std::string& folder) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0) {
        return S_ISDIR(st.st_mode);
    }
    // Missing parents are made first: "/a/b" needs "/a". The recursion stops at "/" and ".", which
    // are their own parents.
    const std::string parent = ParentFolder(folder);
    if (parent != folder && !MakePrivateFolders(parent)) {
        return false;
    }
    // Another process may have made it since the stat above.
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

bool MakePrivateFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kPrivateFileMode);
    if (fd >= 0) {
        return ::close(fd) == 0;
    }
    return errno == EEXIST;
}
