#pragma once

#include <string>

// A name typed into the open dialog without an extension, naming no file, stands for the
// ".txt" file of that name.
std::string WithTextExtension(const std::string& path);

// The folder part of a path ("" for a bare name).
std::string FolderOf(const std::string& path);
