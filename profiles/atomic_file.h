#pragma once

#include <string>
#include <string_view>

// Writes `bytes` as the whole file at `path`: into a new file beside it, synced, then renamed
// over it, so that the file holds either what it held or all of `bytes`, never a part. A new
// file gets `mode` less the umask. False with errno set when it cannot be done; `path` is then
// as it was.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, unsigned mode = 0666);

// The name a write through `path` lands on: symbolic links followed, each relative one from the
// folder that holds it, to the name they end at (which may not exist yet). `path` itself when it
// is no link; after 40 links, where they got to.
std::string FinalPath(const std::string& path);
