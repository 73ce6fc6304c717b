#pragma once

#include <string>

// The settings file lies beside the program: its full path with the extension of the file
// name replaced by ".ini" (dots in folder names do not count).
std::string SettingsPathBeside(const std::string& programPath);

// Where the settings file is kept. Beside the program when a file stands there or the folder
// is writable; otherwise (an installed copy, say under /usr/local/bin) the same file name in
// `configHome`/tappalundo, where configHome is $XDG_CONFIG_HOME or, when that is unset or
// empty, `home`/.config.
std::string ChooseSettingsPath(const std::string& programPath, const std::string& xdgConfigHome,
                               const std::string& home);
