#include "profiles/settings_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>

#include "profiles/atomic_file.h"
#include "profiles/private_files.h"
#include "text/number_format.h"
#include "text/ui_text.h"

namespace {

// Files from this size on are parsed once into an index and read again only when they change;
// smaller ones cost nothing to parse at each read.
constexpr off_t kIndexFrom = 64 * 1024;

// The whole file through an open descriptor. Read straight into a string of the size fstat
// gives (a file of 10,000 profiles is a few megabytes: growing the string chunk by chunk
// copied it over and over); a file that grows meanwhile is read to its end all the same.
std::optional<std::string> ReadAll(int fd) {
    struct stat st {};
    const std::size_t expected =
        ::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
    std::string content(expected + 1, '\0');
    std::size_t size = 0;
    for (;;) {
        if (size == content.size()) {
            content.resize(content.size() * 2 + 65536);
        }
        const auto n = ::read(fd, content.data() + size, content.size() - size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        if (n == 0) {
            content.resize(size);
            return content;
        }
        size += static_cast<std::size_t>(n);
    }
}

// Opens the settings file for reading without waiting: a FIFO or a device in its place would
// otherwise hold the program up until something writes to it. -1 with nothing open when the
// file is missing or is no regular file; `st` then describes what is there, if anything.
int OpenRegular(const std::string& path, struct stat& st) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    struct stat st {};
    const int fd = OpenRegular(path, st);
    if (fd < 0) {
        return std::nullopt;
    }
    auto content = ReadAll(fd);
    ::close(fd);
    return content;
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
// Another copy of the program holds it for a moment only; one that holds it longer (stopped,
// or something else entirely) is waited for as long as `pause` allows, never for ever.
class FolderLock {
  public:
    FolderLock(const std::string& folder, const LockPause& pause)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        for (int tries = 0; fd_ >= 0 && !locked_;) {
            locked_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
            if (!locked_ && errno != EINTR && (errno != EWOULDBLOCK || !pause(++tries))) {
                break;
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
    bool ok() const { return locked_; }
    int fd() const { return fd_; }

  private:
    int fd_;
    bool locked_ = false;
};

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

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

}  // namespace

struct TIniFile::Snapshot {
    struct stat identity {};
    std::unique_ptr<IniIndex> index;
};

int IniEdit::ReadInteger(std::string_view section, std::string_view key, int defaultValue) const {
    const auto raw = FindIniValue(content_, section, key);
    return raw ? ParseSettingsInteger(UnescapeIniText(*raw), defaultValue) : defaultValue;
}

std::string IniEdit::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
    const auto raw = FindIniValue(content_, section, key);
    return raw ? UnescapeIniText(*raw) : std::string(defaultValue);
}

void IniEdit::WriteInteger(std::string_view section, std::string_view key, int value) {
    SetIniValue(content_, section, key, std::to_string(value));
    changed_ = true;
}

void IniEdit::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    SetIniValue(content_, section, key, EscapeIniText(value));
    changed_ = true;
}

void IniEdit::WriteFloat(std::string_view section, std::string_view key, double value,
                         char decimalSeparator) {
    SetIniValue(content_, section, key, FloatToStr(value, decimalSeparator));
    changed_ = true;
}

bool WaitForSettingsLock(int tries) {
    if (tries > kLockTries) {
        return false;
    }
    ::usleep(kLockPauseMs * 1000);
    return true;
}

TIniFile::TIniFile(std::string path, LockPause pause)
    : path_(std::move(path)), pause_(std::move(pause)) {}

TIniFile::~TIniFile() = default;

std::shared_ptr<const TIniFile::Snapshot> TIniFile::Current() const {
    struct stat st {};
    const int fd = OpenRegular(path_, st);
    if (fd < 0) {
        snapshot_.reset();
        return nullptr;
    }
    if (snapshot_ && SameFile(snapshot_->identity, st)) {
        ::close(fd);
        return snapshot_;
    }
    auto content = ReadAll(fd);
    ::close(fd);
    if (!content) {
        return nullptr;
    }
    auto fresh = std::make_shared<Snapshot>();
    fresh->identity = st;
    fresh->index = std::make_unique<IniIndex>(std::move(*content));
    // A small file costs nothing to read again; a large one is kept until it changes.
    snapshot_ = st.st_size >= kIndexFrom ? fresh : nullptr;
    return fresh;
}

std::optional<std::string> TIniFile::ReadRaw(std::string_view section, std::string_view key) const {
    const auto current = Current();
    const auto raw = current ? current->index->Find(section, key) : std::nullopt;
    return raw ? std::optional(UnescapeIniText(*raw)) : std::nullopt;
}

std::vector<std::pair<std::string, std::string>> TIniFile::ReadSection(
    std::string_view section) const {
    std::vector<std::pair<std::string, std::string>> entries;
    if (const auto current = Current()) {
        for (auto& [key, value] : current->index->Entries(section)) {
            entries.emplace_back(key, UnescapeIniText(value));
        }
    }
    return entries;
}

int TIniFile::ReadInteger(std::string_view section, std::string_view key, int defaultValue) const {
    const auto raw = ReadRaw(section, key);
    return raw ? ParseSettingsInteger(*raw, defaultValue) : defaultValue;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) const {
    auto raw = ReadRaw(section, key);
    return raw ? std::move(*raw) : std::string(defaultValue);
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
    Edit([&](IniEdit& e) { e.WriteInteger(section, key, value); });
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    Edit([&](IniEdit& e) { e.WriteString(section, key, value); });
}

void TIniFile::WriteFloat(std::string_view section, std::string_view key, double value,
                          char decimalSeparator) {
    Edit([&](IniEdit& e) { e.WriteFloat(section, key, value, decimalSeparator); });
}

int TIniFile::IncrementInteger(std::string_view section, std::string_view key, int defaultValue) {
    int result = 0;
    Edit([&](IniEdit& e) {
        result = e.ReadInteger(section, key, defaultValue) + 1;
        e.WriteInteger(section, key, result);
    });
    return result;
}

void TIniFile::Edit(const std::function<void(IniEdit&)>& change) {
    // A link is followed: the file it names is replaced in its own folder, under that folder's
    // lock, so that settings kept elsewhere (a synced folder) go on changing there.
    const std::string target = FinalPath(path_);
    const std::string folder = ParentFolder(target);
    if (!MakePrivateFolders(folder)) {
        throw SettingsWriteError(path_);
    }
    FolderLock lock(folder, pause_);
    if (!lock.ok()) {
        throw SettingsWriteError(path_);
    }
    RemoveStaleTemporaries(target);
    struct stat st {};
    const bool exists = ::lstat(target.c_str(), &st) == 0;
    // A file its owner has made read-only stays as it is: never replaced behind their back.
    if (exists && (!S_ISREG(st.st_mode) || (st.st_mode & S_IWUSR) == 0)) {
        throw SettingsWriteError(path_);
    }
    std::string content;
    if (exists) {
        auto read = ReadWholeFile(target);
        if (!read) {
            throw SettingsWriteError(path_);  // never replace a file we could not read
        }
        content = std::move(*read);
    }
    IniEdit edit(std::move(content));
    change(edit);
    if (!edit.changed_) {
        return;
    }

    std::string temp = target + kTemporarySuffix + "XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        throw SettingsWriteError(path_);
    }
    const mode_t mode = exists ? (st.st_mode & 07777) : kPrivateFileMode;
    if (exists) {
        // The replaced file's owner and group, where the system lets us.
        [[maybe_unused]] const int ignored = ::fchown(fd, st.st_uid, st.st_gid);
    }
    const bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, edit.content_) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !ok || ::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        throw SettingsWriteError(path_);
    }
    ::fsync(lock.fd());  // the rename itself reaches the disk
    snapshot_.reset();
}

std::string SettingsFileRefusal(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) {
        return {};
    }
    return Arg(Tr("SettingsFile",
                  "На месте файла настроек «%1» не обычный файл (папка, канал или устройство): "
                  "настройки в нём храниться не могут. Переименуйте или уберите его, и программа "
                  "заведёт новый файл настроек."),
               FileNameUtf8(path));
}
