#pragma once

#include <string>

// Whether `path` lies on a file system shared over the network (NFS, SMB/CIFS, FUSE, 9p, AFS
// and their kin), where SQLite's WAL mode does not work: its index lives in memory that
// machines sharing the file cannot share. A path not made yet is judged by the nearest folder
// above it that exists. The environment variable TAPPALUNDO_NETWORK_FS, when set to 1 or 0,
// says so instead (for tests, and for a file system the check does not know).
bool OnNetworkFileSystem(const std::string& path);

// Whether a file system's type (statfs's f_type) is one shared over the network.
bool IsNetworkFileSystemType(unsigned long type);
