#include "history/network_file_system.h"

#include <sys/vfs.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace {

// The magic numbers of linux/magic.h and of the file systems' own sources.
constexpr unsigned long kNetworkTypes[] = {
    0x6969,      // NFS
    0x517B,      // SMB
    0xFF534D42,  // CIFS
    0xFE534D42,  // SMB2
    0x65735546,  // FUSE (sshfs, glusterfs, …)
    0x01021997,  // 9p
    0x5346414F,  // AFS (OpenAFS)
    0x6B414653,  // AFS (kAFS)
    0x73757245,  // Coda
    0x564C,      // NCP
    0x00C36400,  // Ceph
    0x0BD00BD0,  // Lustre
    0x01161970,  // GFS2
    0x7461636F,  // OCFS2
};

}  // namespace

bool IsNetworkFileSystemType(unsigned long type) {
    for (const unsigned long t : kNetworkTypes) {
        if ((type & 0xFFFFFFFFUL) == t) return true;
    }
    return false;
}

bool OnNetworkFileSystem(const std::string& path) {
    if (const char* forced = std::getenv("TAPPALUNDO_NETWORK_FS")) {
        const std::string_view value(forced);
        if (value == "1") return true;
        if (value == "0") return false;
    }
    std::filesystem::path at(path.empty() ? "." : path);
    std::error_code error;
    while (!std::filesystem::exists(at, error) && at.has_parent_path() && at != at.parent_path()) {
        at = at.parent_path();
    }
    if (!std::filesystem::exists(at, error)) at = ".";
    struct statfs fs {};
    if (::statfs(at.c_str(), &fs) != 0) return false;
    return IsNetworkFileSystemType(static_cast<unsigned long>(fs.f_type));
}
