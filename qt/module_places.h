#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The program's modules (statistics, class server, Wayland) are looked for installed in the lib
// folder beside the program's bin, beside the program in a build, or in the build tree the
// program came from. Needs no QCoreApplication: the command-line tasks look before one exists.
std::vector<std::filesystem::path> ModulePlaces();

// The entry `entry` of module file `file` from the first of `places` that has it and opens;
// nothing when none does, `tried` then holding what the dynamic loader said, a line a place.
void* ModuleEntry(const std::vector<std::filesystem::path>& places, const char* file,
                  const char* entry, std::string* tried);
