#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The settings file: INI text, Windows-1251 bytes kept as they are. Nothing is cached: every
// read parses the file, every write replaces it at once through a temporary file and a rename,
// under an exclusive lock on the folder, so a crash never leaves a torn file and two running
// copies never lose each other's writes. A refused write throws SettingsWriteError.
//
// Section names, key names and text values are escaped only where a byte would break the
// syntax: "%", "[", "]", "=", CR, LF, NUL, blanks at either end and a leading ";" or "#" become
// "%XX" (upper-case hex). Anything else, Cyrillic included, is written byte for byte, so a file
// written by hand or by an older copy reads the same. Section names are matched exactly (each
// name is its own profile); key names ignore ASCII case, as INI readers traditionally do.
class TIniFile {
  public:
    explicit TIniFile(std::string path);

    const std::string& FileName() const { return path_; }

    int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;
    void WriteInteger(std::string_view section, std::string_view key, int value);
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    // Written in the shortest general form with up to 15 significant digits and the given
    // decimal separator; never read back.
    void WriteFloat(std::string_view section, std::string_view key, double value,
                    char decimalSeparator);
    // Adds one to an integer (read with `defaultValue` when missing) in a single locked step, so
    // that two running copies counting at once both count; returns the new value.
    int IncrementInteger(std::string_view section, std::string_view key, int defaultValue);

  private:
    // Replaces the entry under the folder lock; `make` turns the stored value (unescaped, or
    // nothing when missing) into the value to store, as it is to stand in the file.
    void Update(std::string_view section, std::string_view key,
                const std::function<std::string(const std::optional<std::string>&)>& make);
    void Write(std::string_view section, std::string_view key, std::string_view rawValue);

    std::string path_;
};

// Raised when the settings file cannot be written; what() is "Unable to write to <path>".
class SettingsWriteError : public std::exception {
  public:
    explicit SettingsWriteError(const std::string& path) : message_("Unable to write to " + path) {}
    const char* what() const noexcept override { return message_.c_str(); }

  private:
    std::string message_;
};

// Integer text as the settings file stores it: optional sign, then decimal digits or "0x"/"0X"
// and hex digits (up to 32 bits, wrapping like a Windows DWORD). Anything else gives `fallback`.
int ParseSettingsInteger(std::string_view text, int fallback);

// Escaping used for section names, keys and text values (see TIniFile).
std::string EscapeIniText(std::string_view raw);
std::string UnescapeIniText(std::string_view stored);
