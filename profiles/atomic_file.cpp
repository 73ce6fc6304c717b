#include "profiles/atomic_file.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "profiles/private_files.h"

bool WriteFileAtomically(const std::string& path, std::string_view bytes, unsigned mode) {
    std::string temp;
    int fd = -1;
    for (int n = 0; fd < 0 && n < 100; ++n) {
        temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(n);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    bool ok = true;
    while (ok && !bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    ok = ok && ::fsync(fd) == 0;
    const int error = errno;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        const int saved = errno != 0 ? errno : error;
        ::unlink(temp.c_str());
        errno = saved;
    }
    return ok;
}

std::string FinalPath(const std::string& path) {
    std::string at = path;
    for (int links = 0; links < 40; ++links) {
        char target[PATH_MAX];
        const auto n = ::readlink(at.c_str(), target, sizeof target);
        if (n <= 0 || static_cast<std::size_t>(n) == sizeof target) {
            break;
        }
        const std::string to(target, static_cast<std::size_t>(n));
        at = to.front() == '/' ? to : ParentFolder(at) + "/" + to;
    }
    return at;
}
