#pragma once

#include <string>

// The settings and the history are the learner's own: the folders and files the program makes
// for them are readable by their owner alone. Files and folders that exist keep their mode.

// The folder a path lies in: "." for a bare name, "/" for a path in the root.
std::string ParentFolder(const std::string& path);

// Makes `folder` and any missing folder above it, each owner-only; true when it exists then.
bool MakePrivateFolders(const std::string& folder);

// The mode of a file the program makes.
inline constexpr unsigned kPrivateFileMode = 0600;

// Makes `path` as an empty owner-only file when it does not exist (a database library then
// opens it, and its companion files take its mode); true when it exists then.
bool MakePrivateFile(const std::string& path);
