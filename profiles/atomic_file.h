#pragma once

#include <string>
#include <string_view>

// Writes `bytes` as the whole file at `path`: into a new file beside it, synced, then renamed
// over it, so that the file holds either what it held or all of `bytes`, never a part. A new
// file gets `mode` less the umask. False with errno set when it cannot be done; `path` is then
// as it was.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, unsigned mode = 0666);
