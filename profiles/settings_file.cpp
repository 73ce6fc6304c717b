#include "profiles/settings_file.h"

#include "run/cut_text.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = s.find_last_not_of(kBlanks);
    return s.substr(first, last - first + 1);
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return std::move(buffer).str();
}

// One physical line of the file: its content without the line ending, and the ending itself
// ("\n", "\r\n", or "" for a last line without one).
struct Line {
    std::string_view text;
    std::string_view ending;
};

std::vector<Line> SplitLines(std::string_view content) {
    std::vector<Line> lines;
    std::size_t pos = 0;
    while (pos < content.size()) {
        const auto nl = content.find('\n', pos);
        const auto end = nl == std::string_view::npos ? content.size() : nl;
        auto textEnd = end;
        if (textEnd > pos && content[textEnd - 1] == '\r') {
            --textEnd;
        }
        const auto next = nl == std::string_view::npos ? content.size() : nl + 1;
        lines.push_back(
            {content.substr(pos, textEnd - pos), content.substr(textEnd, next - textEnd)});
        pos = next;
    }
    return lines;
}

enum class LineKind { kOther, kSection, kEntry };

struct ParsedLine {
    LineKind kind = LineKind::kOther;
    std::string name;  // section name or key, unescaped
    std::string_view value;
};

ParsedLine Parse(std::string_view text, bool firstLine) {
    if (firstLine && text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);  // a byte-order mark left by a UTF-8 editor
    }
    const auto t = Trim(text);
    if (t.empty() || t.front() == ';' || t.front() == '#') {
        return {};
    }
    if (t.front() == '[') {
        const auto close = t.find(']');
        const auto name = close == std::string_view::npos ? t.substr(1) : t.substr(1, close - 1);
        return {LineKind::kSection, UnescapeIniText(name), {}};
    }
    const auto eq = t.find('=');
    if (eq == std::string_view::npos) {
        return {};
    }
    return {LineKind::kEntry, UnescapeIniText(Trim(t.substr(0, eq))), Trim(t.substr(eq + 1))};
}

// Where a section and a key stand among the lines. Only the first section of a name counts,
// and in it only the first entry of a key.
struct Location {
    std::optional<std::size_t> section;
    std::optional<std::size_t> entry;
    std::size_t lastContentLine = 0;  // last non-blank line of the section (its header at least)
    std::string_view value;
};

Location Find(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
    Location loc;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto parsed = Parse(lines[i].text, i == 0);
        if (parsed.kind == LineKind::kSection) {
            if (loc.section) {
                break;
            }
            if (parsed.name == section) {
                loc.section = i;
                loc.lastContentLine = i;
            }
            continue;
        }
        if (!loc.section) {
            continue;
        }
        if (!Trim(lines[i].text).empty()) {
            loc.lastContentLine = i;
        }
        if (parsed.kind == LineKind::kEntry && !loc.entry &&
            EqualsIgnoringAsciiCase(parsed.name, key)) {
            loc.entry = i;
            loc.value = parsed.value;
        }
    }
    return loc;
}

std::optional<std::string> ReadRaw(const std::string& path, std::string_view section,
                                   std::string_view key) {
    const auto content = ReadWholeFile(path);
    if (!content) {
        return std::nullopt;
    }
    const auto lines = SplitLines(*content);
    const auto loc = Find(lines, section, key);
    if (!loc.entry) {
        return std::nullopt;
    }
    return UnescapeIniText(loc.value);
}

std::string ParentFolder(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool MakeFolders(const std::string& folder) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0) {
        return S_ISDIR(st.st_mode);
    }
    const auto parent = ParentFolder(folder);
    if (parent != folder && !MakeFolders(parent)) {
        return false;
    }
    return ::mkdir(folder.c_str(), 0755) == 0 || errno == EEXIST;
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const auto n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Holds an exclusive lock on the settings file's folder for one read-modify-write. The folder
// is locked rather than the file because the file is replaced by a rename at every write.
class FolderLock {
  public:
    explicit FolderLock(const std::string& folder)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ >= 0) {
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
        }
    }
    ~FolderLock() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool ok() const { return fd_ >= 0; }
    int fd() const { return fd_; }

  private:
    int fd_;
};

// Whether a line's ending breaks the line: a carriage return alone (only ever at the end of
// the file) does not.
bool BreaksLine(std::string_view ending) { return !ending.empty() && ending.back() == '\n'; }

// The line ending new lines take after the given one: CR LF or LF.
std::string_view ProperEnding(std::string_view ending) { return ending == "\r\n" ? "\r\n" : "\n"; }

// Temporary files are the settings file's name, this suffix and six random characters.
constexpr const char* kTemporarySuffix = ".tmp-";

// A writer killed between creating its temporary file and renaming it leaves the file behind.
// Under the folder lock no other writer has one open, so any such file is stale.
void RemoveStaleTemporaries(const std::string& path) {
    const auto slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    const std::string prefix =
        (slash == std::string::npos ? path : path.substr(slash + 1)) + kTemporarySuffix;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name.size() == prefix.size() + 6 && name.substr(0, prefix.size()) == prefix) {
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
        }
    }
    ::closedir(dir);
}

std::string ReplaceOrInsert(const std::string& content, std::string_view section,
                            std::string_view key, std::string_view rawValue) {
    const auto lines = SplitLines(content);
    const auto loc = Find(lines, section, key);
    const std::string entry = EscapeIniText(key) + "=" + std::string(rawValue);
    std::string out;
    out.reserve(content.size() + entry.size() + section.size() + 8);
    if (!loc.section) {
        out = content;
        const std::string_view ending = ProperEnding(lines.empty() ? "" : lines.front().ending);
        // A last line without a break gets one; a lone CR there was read as its ending and
        // becomes CR LF, so the value before it stays as it read.
        if (!out.empty() && out.back() == '\r') {
            out += '\n';
        } else if (!out.empty() && out.back() != '\n') {
            out += ending;
        }
        out += '[';
        out += EscapeIniText(section);
        out += ']';
        out += ending;
        out += entry;
        out += ending;
        return out;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (loc.entry && i == *loc.entry) {
            // Keep the indentation and line ending the line had.
            const auto indent = lines[i].text.find_first_not_of(kBlanks);
            out += lines[i].text.substr(0, indent == std::string_view::npos ? 0 : indent);
            out += entry;
            out += lines[i].ending;
            continue;
        }
        out += lines[i].text;
        out += lines[i].ending;
        if (!loc.entry && i == loc.lastContentLine) {
            const std::string_view ending = ProperEnding(lines[*loc.section].ending);
            const bool broken = BreaksLine(lines[i].ending);
            if (!broken) {
                out += lines[i].ending == "\r" ? std::string_view("\n") : ending;
            }
            out += entry;
            // A last line without a line break stays without one.
            if (broken) {
                out += ending;
            }
        }
    }
    return out;
}

}  // namespace

std::string EscapeIniText(std::string_view raw) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const auto first = raw.find_first_not_of(kBlanks);
    const auto last = raw.find_last_not_of(kBlanks);
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        const bool edgeBlank =
            (c == ' ' || c == '\t') && (first == std::string_view::npos || i < first || i > last);
        const bool leadingComment = i == 0 && (c == ';' || c == '#');
        if (c == '%' || c == '[' || c == ']' || c == '=' || c == '\r' || c == '\n' || c == '\0' ||
            edgeBlank || leadingComment) {
            const auto b = static_cast<unsigned char>(c);
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

std::string UnescapeIniText(std::string_view stored) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string out;
    out.reserve(stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (stored[i] == '%' && i + 2 < stored.size()) {
            const int hi = hex(stored[i + 1]);
            const int lo = hex(stored[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += stored[i];  // a "%" not followed by two hex digits stands for itself
    }
    return out;
}

int ParseSettingsInteger(std::string_view text, int fallback) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty()) {
        return fallback;
    }
    unsigned long long value = 0;
    for (const char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        }
        if (digit < 0) {
            return fallback;
        }
        value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
        if (value > 0xFFFFFFFFULL) {
            return fallback;
        }
    }
    if (base == 10) {
        const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
        if (static_cast<long long>(value) > limit) {
            return fallback;
        }
        return static_cast<int>(negative ? -static_cast<long long>(value)
                                         : static_cast<long long>(value));
    }
    const auto bits = static_cast<std::uint32_t>(value);
    return static_cast<int>(negative ? 0U - bits : bits);
}

TIniFile::TIniFile(std::string path) : path_(std::move(path)) {}

int TIniFile::ReadInteger(std::string_view section, std::string_view key, int defaultValue) const {
    const auto raw = ReadRaw(path_, section, key);
    return raw ? ParseSettingsInteger(*raw, defaultValue) : defaultValue;
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
    Write(section, key, std::to_string(value));
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) const {
    auto raw = ReadRaw(path_, section, key);
    return raw ? std::move(*raw) : std::string(defaultValue);
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    Write(section, key, EscapeIniText(value));
}

void TIniFile::WriteFloat(std::string_view section, std::string_view key, double value,
                          char decimalSeparator) {
    Write(section, key, FloatToStr(value, decimalSeparator));
}

int TIniFile::IncrementInteger(std::string_view section, std::string_view key, int defaultValue) {
    int result = 0;
    Update(section, key, [&](const std::optional<std::string>& stored) {
        const int current = stored ? ParseSettingsInteger(*stored, defaultValue) : defaultValue;
        result = current + 1;
        return std::to_string(result);
    });
    return result;
}

void TIniFile::Write(std::string_view section, std::string_view key, std::string_view rawValue) {
    Update(section, key, [&](const std::optional<std::string>&) { return std::string(rawValue); });
}

void TIniFile::Update(std::string_view section, std::string_view key,
                      const std::function<std::string(const std::optional<std::string>&)>& make) {
    const std::string folder = ParentFolder(path_);
    if (!MakeFolders(folder)) {
        throw SettingsWriteError(path_);
    }
    FolderLock lock(folder);
    if (!lock.ok()) {
        throw SettingsWriteError(path_);
    }
    RemoveStaleTemporaries(path_);
    struct stat st {};
    const bool exists = ::stat(path_.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) {
        throw SettingsWriteError(path_);
    }
    std::string content;
    if (exists) {
        auto read = ReadWholeFile(path_);
        if (!read) {
            throw SettingsWriteError(path_);  // never replace a file we could not read
        }
        content = std::move(*read);
    }
    std::optional<std::string> stored;
    {
        const auto lines = SplitLines(content);
        const auto loc = Find(lines, section, key);
        if (loc.entry) {
            stored = UnescapeIniText(loc.value);
        }
    }
    const std::string updated = ReplaceOrInsert(content, section, key, make(stored));

    std::string temp = path_ + kTemporarySuffix + "XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        throw SettingsWriteError(path_);
    }
    const mode_t mode = exists ? (st.st_mode & 07777) : 0644;
    const bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, updated) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !ok || ::rename(temp.c_str(), path_.c_str()) != 0) {
        ::unlink(temp.c_str());
        throw SettingsWriteError(path_);
    }
    ::fsync(lock.fd());  // the rename itself reaches the disk
}
