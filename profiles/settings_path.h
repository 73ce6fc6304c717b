#pragma once

#include <string>

// The settings file lies beside the program: its full path with the extension of the file
// name replaced by ".ini" (dots in folder names do not count).
std::string SettingsPathBeside(const std::string& programPath);

// Where earlier versions kept the run history: beside the settings file, its name with
// ".sqlite" for ".ini".
std::string HistoryPathBeside(const std::string& settingsPath);

// The run history lives in a hidden folder beside the settings file, ".<name>-history", under
// the same name as HistoryPathBeside. No open dialog lists it: a process that opens and
// closes a database file of SQLite's, even to learn its type, drops SQLite's locks on it.
std::string HistoryPathFor(const std::string& settingsPath);

// Where the settings file is kept, and whether it was just taken over from beside the program.
struct SettingsPlace {
    std::string path;
    // Not empty when a settings file beside the program, in a folder that cannot be written,
    // was copied to `path` just now: the user is told once where the settings live.
    std::string copiedFrom;
    // Not empty when the settings file beside the program belongs to another account sharing
    // its folder, and `path` is yet to be made: the user is told once why theirs lives apart.
    std::string anothersFile;
};

// Beside the program when its folder can be written and it is not installed with the system
// (under /usr). Otherwise (a copy under /usr/bin or /usr/local/bin, or a program folder made
// read-only) the same file name in
// `configHome`/tappalundo, where configHome is $XDG_CONFIG_HOME or, when that is unset or
// empty, `home`/.config; a settings file beside the program is copied there first, so that
// nothing kept in it is lost. If the copy cannot be made, the file beside the program is read
// as it is (and writes to it fail with their message). A settings file beside the program that
// another account owns and this one may not replace (a copy in a folder shared by several
// accounts) is left alone, never copied: this account keeps its own in the config folder.
SettingsPlace ChooseSettingsPlace(const std::string& programPath, const std::string& xdgConfigHome,
                                  const std::string& home);
