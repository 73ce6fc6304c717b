#pragma once

#include <string>
#include <string_view>

#include "profiles/private_files.h"

// Writes `bytes` as the whole file at `path`: into a new file beside it, synced, then renamed
// over it, so that the file holds either what it held or all of `bytes`, never a part. A file
// that was there keeps its mode (and its owner, where the system lets us); a new one gets `mode`
// whatever the umask. False with errno set when it cannot be done; `path` is then as it was.
bool WriteFileAtomically(const std::string& path, std::string_view bytes,
                         unsigned mode = kPrivateFileMode);

// Writes an export to where the user named it. A FIFO, a device or a socket (through any links)
// is written into as it is (a FIFO waits for its reader, as any writer does), and so is the
// file standard output goes to; anything else is written whole as by WriteFileAtomically, at the
// name a link ends at, in that file's own folder. False with errno set when it cannot be done.
bool WriteExport(const std::string& path, std::string_view bytes);

// All of `bytes` to standard output; false with errno set when it was refused.
bool WriteToStandardOutput(std::string_view bytes);

// The name a write through `path` lands on: symbolic links followed, each relative one from the
// folder that holds it, to the name they end at (which may not exist yet). `path` itself when it
// is no link; after 40 links, where they got to. Another account's link in a sticky folder
// every account may write (/tmp) is not followed, as the kernel would not follow it either:
// the link's own name is given, which no write replaces.
std::string FinalPath(const std::string& path);
