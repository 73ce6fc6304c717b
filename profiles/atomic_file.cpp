/*
 * Writes files so that a reader finds the old content or the new, and sends exports to whatever
 * their path names. WriteExport chooses the way: straight into standard output's file or a device,
 * otherwise through FinalPath to WriteFileAtomically, which fills a temporary file and renames it
 * into place.
 */
#include "profiles/atomic_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace {

// One write may take only part of the bytes, so the loop goes on with the rest; a call interrupted
// by a signal is repeated.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes, unsigned mode) {
    struct stat was {};
    const bool exists = ::stat(path.c_str(), &was) == 0;
    std::string temp;
    int fd = -1;
    for (int n = 0; fd < 0 && n < 100; ++n) {
        temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(n);
        // O_EXCL refuses a name already taken, and the next number is tried. Being in the same
        // folder lets the rename work, and mode 0600 holds until the final mode is set.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    if (exists) {
        // Before fchmod, since a change of owner can clear the set-user-ID and set-group-ID bits.
        [[maybe_unused]] const int ignored = ::fchown(fd, was.st_uid, was.st_gid);
    }
    bool ok = ::fchmod(fd, exists ? was.st_mode & 07777 : mode) == 0 && WriteAll(fd, bytes);
    // Synced before the rename, or a crash could leave the name on a file whose data never reached
    // the disk.
    ok = ok && ::fsync(fd) == 0;
    const int error = errno;
    // close stands first so that the descriptor is released after a failure too.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        const int saved = errno != 0 ? errno : error;
        ::unlink(temp.c_str());
        errno = saved;
    }
    return ok;
}

bool WriteExport(const std::string& path, std::string_view bytes) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        struct stat out {};
        // Same device and inode mean the same file; a rename would leave standard output attached
        // to the replaced one.
        if (::fstat(STDOUT_FILENO, &out) == 0 && out.st_dev == st.st_dev &&
            out.st_ino == st.st_ino) {
            return WriteAll(STDOUT_FILENO, bytes);
        }
        if (S_ISDIR(st.st_mode)) {
            errno = EISDIR;
            return false;
        }
        if (!S_ISREG(st.st_mode)) {
            // O_NOCTTY keeps a terminal opened here from becoming the controlling one.
            const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
            if (fd < 0) return false;
            const bool ok = WriteAll(fd, bytes);
            const int error = errno;
            ::close(fd);
            errno = error;
            return ok;
        }
    }
    // Links are resolved first because rename would replace the link itself.
    return WriteFileAtomically(FinalPath(path), bytes);
}

bool WriteToStandardOutput(std::string_view bytes) { return WriteAll(STDOUT_FILENO, bytes); }

namespace {

// Whether a link may be followed by name, as the kernel decides it for an open
// (fs.protected_symlinks): in a sticky folder every account may write, only a link of this
// account's or of the folder's owner. Another account's link there could point anywhere.
bool MayFollow(const std::string& link) {
    struct stat st {};
    struct stat folder {};
    if (::lstat(link.c_str(), &st) != 0 || ::stat(ParentFolder(link).c_str(), &folder) != 0) {
        return false;
    }
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !shared || st.st_uid == ::geteuid() || st.st_uid == folder.st_uid;
}

}  // namespace

std::string FinalPath(const std::string& path) {
    std::string at = path;
    for (int links = 0; links < 40 && MayFollow(at); ++links) {
        char target[PATH_MAX];
        const auto n = ::readlink(at.c_str(), target, sizeof target);
        // Not a link, or a target filling the buffer and so perhaps cut short: stop at the name
        // reached.
        if (n <= 0 || static_cast<std::size_t>(n) == sizeof target) {
            break;
        }
        const std::string to(target, static_cast<std::size_t>(n));
        // "/a/b" pointing to "../c" becomes "/a/../c".
        at = to.front() == '/' ? to : ParentFolder(at) + "/" + to;
    }
    return at;
}
