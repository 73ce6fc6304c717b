#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "profiles/ini_text.h"
#include "text/utf8_message.h"

// Several reads and writes of the settings file done as one: made on its content under the
// file's lock, and written back at once when something changed.
class IniEdit {
  public:
    int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    void WriteInteger(std::string_view section, std::string_view key, int value);
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteFloat(std::string_view section, std::string_view key, double value,
                    char decimalSeparator);

  private:
    friend class TIniFile;
    explicit IniEdit(std::string content) : content_(std::move(content)) {}
    std::string content_;
    bool changed_ = false;
};

// How a write waits for the settings lock while another process holds it: called after each
// refused try (1, 2, ...), it pauses and returns true to try again, or gives up with false.
using LockPause = std::function<bool(int tries)>;

// The program's: tries every 20 ms for about a second and a half, then gives up, so that a
// lock held by a stopped copy or another program never freezes the window.
inline constexpr int kLockPauseMs = 20;
inline constexpr int kLockTries = 75;
bool WaitForSettingsLock(int tries);

// The settings file: INI text, Windows-1251 bytes kept as they are. Every read sees the file as
// it is on disk now (a large file is parsed once and read again only when it has changed);
// every write replaces it at once through a temporary file and a rename, under an exclusive
// lock on the folder, so a crash never leaves a torn file and two running copies never lose
// each other's writes. A refused write throws SettingsWriteError; so does any write to a file
// whose owner has made it read-only, which is never replaced, and one that found the lock held
// by another process for longer than `pause` waits.
//
// Section names, key names and text values are escaped only where a byte would break the
// syntax: "%", "[", "]", "=", CR, LF, NUL, blanks at either end and a leading ";" or "#" become
// "%XX" (upper-case hex). Anything else, Cyrillic included, is written byte for byte, so a file
// written by hand or by an older copy reads the same. Section names are matched exactly (each
// name is its own profile); key names ignore ASCII case, as INI readers traditionally do.
class TIniFile {
  public:
    explicit TIniFile(std::string path, LockPause pause = WaitForSettingsLock);
    ~TIniFile();

    const std::string& FileName() const { return path_; }

    int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;
    void WriteInteger(std::string_view section, std::string_view key, int value);
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    // Every key of a section with its text value, in file order.
    std::vector<std::pair<std::string, std::string>> ReadSection(std::string_view section) const;
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    // Written in the shortest general form with up to 15 significant digits and the given
    // decimal separator.
    void WriteFloat(std::string_view section, std::string_view key, double value,
                    char decimalSeparator);
    // Adds one to an integer (read with `defaultValue` when missing) in a single locked step, so
    // that two running copies counting at once both count; returns the new value.
    int IncrementInteger(std::string_view section, std::string_view key, int defaultValue);
    // Reads and writes several keys in one locked step: what `change` reads is what the file
    // holds at that moment, and what it writes lands together.
    void Edit(const std::function<void(IniEdit&)>& change);

  private:
    struct Snapshot;
    std::optional<std::string> ReadRaw(std::string_view section, std::string_view key) const;
    // The file as it is now, parsed; nothing when there is none.
    std::shared_ptr<const Snapshot> Current() const;

    std::string path_;
    LockPause pause_;
    mutable std::shared_ptr<const Snapshot> snapshot_;
};

// Raised when the settings file cannot be written; what() is "Unable to write to <path>".
class SettingsWriteError : public UserMessage {
  public:
    explicit SettingsWriteError(const std::string& path)
        : UserMessage("Unable to write to " + FileNameUtf8(path)) {}
};

// Why settings cannot be kept at `path`, for the user (UTF-8): something other than a regular
// file is there (through any links), which is never read, replaced or waited on. "" when the
// path is free or holds a regular file.
std::string SettingsFileRefusal(const std::string& path);
