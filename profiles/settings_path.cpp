#include "profiles/settings_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "profiles/private_files.h"

namespace {

bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// Copies a file through a temporary file and a rename, so that a copy cut short is never
// taken for the settings.
bool CopyFile(const std::string& from, const std::string& to) {
    // Never waits on a FIFO or a device in the settings file's place: only a file is copied.
    const int in = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (in < 0) {
        return false;
    }
    struct stat st {};
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(in);
        return false;
    }
    std::string temp = to + ".tmp-XXXXXX";
    const int out = ::mkstemp(temp.data());
    bool ok = out >= 0;
    char buffer[65536];
    while (ok) {
        const auto n = ::read(in, buffer, sizeof buffer);
        if (n == 0) {
            break;
        }
        if (n < 0) {
            ok = errno == EINTR;
            continue;
        }
        std::string_view rest(buffer, static_cast<std::size_t>(n));
        while (ok && !rest.empty()) {
            const auto written = ::write(out, rest.data(), rest.size());
            ok = written > 0;
            if (ok) {
                rest.remove_prefix(static_cast<std::size_t>(written));
            }
        }
    }
    ::close(in);
    if (out >= 0) {
        ok = ::fchmod(out, kPrivateFileMode) == 0 && ::fsync(out) == 0 && ok;
        ok = ::close(out) == 0 && ok;
        ok = ok && ::rename(temp.c_str(), to.c_str()) == 0;
        if (!ok) {
            ::unlink(temp.c_str());
        }
    }
    return ok;
}

// A settings file another account keeps in a folder it shares with this one (a copy in a
// folder of mode 1777): this account may neither read nor replace it, nor follow another's
// link there.
bool AnothersFile(const std::string& file) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0 || st.st_uid == ::geteuid() || ::geteuid() == 0) {
        return false;
    }
    // In a sticky folder only a file's owner (or the folder's) may rename over it.
    struct stat folder {};
    const bool sticky = ::stat(ParentFolder(file).c_str(), &folder) == 0 &&
                        (folder.st_mode & S_ISVTX) != 0 && folder.st_uid != ::geteuid();
    if (S_ISLNK(st.st_mode)) {
        return sticky;
    }
    return S_ISREG(st.st_mode) && (sticky || ::access(file.c_str(), R_OK | W_OK) != 0);
}

}  // namespace

std::string SettingsPathBeside(const std::string& programPath) {
    const auto slash = programPath.rfind('/');
    const auto nameStart = slash == std::string::npos ? 0 : slash + 1;
    const auto dot = programPath.rfind('.');
    // In "/opt/app.d/tappa" the last dot is at 8 and the name starts at 11, so the dot belongs to
    // a folder and ".ini" is simply appended.
    const bool hasExtension = dot != std::string::npos && dot >= nameStart;
    return (hasExtension ? programPath.substr(0, dot) : programPath) + ".ini";
}

std::string HistoryPathBeside(const std::string& settingsPath) {
    const std::string_view ini = ".ini";
    const bool endsWithIni =
        settingsPath.size() >= ini.size() &&
        settingsPath.compare(settingsPath.size() - ini.size(), ini.size(), ini) == 0;
    return (endsWithIni ? settingsPath.substr(0, settingsPath.size() - ini.size()) : settingsPath) +
           ".sqlite";
}

std::string HistoryPathFor(const std::string& settingsPath) {
    const std::string beside = HistoryPathBeside(settingsPath);
    const auto slash = beside.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : beside.substr(0, slash + 1);
    const std::string file = slash == std::string::npos ? beside : beside.substr(slash + 1);
    const std::string stem = file.substr(0, file.size() - std::string_view(".sqlite").size());
    // "/home/a/x.ini" gives "/home/a/.x-history/x.sqlite"; a path without a slash gives a relative
    // one.
    return folder + "." + stem + "-history/" + file;
}

SettingsPlace ChooseSettingsPlace(const std::string& programPath, const std::string& xdgConfigHome,
                                  const std::string& home) {
    const std::string beside = SettingsPathBeside(programPath);
    // A copy installed with the system (under /usr) is shared by every user: each keeps their
    // own settings, also the administrator, who could write beside it.
    const bool installed = programPath.rfind("/usr/", 0) == 0;
    const bool writable = ::access(ParentFolder(beside).c_str(), W_OK) == 0;
    const bool anothers = !installed && writable && AnothersFile(beside);
    if (!installed && writable && !anothers) {
        return {beside, {}, {}};
    }
    const auto slash = beside.rfind('/');
    const std::string fileName = slash == std::string::npos ? beside : beside.substr(slash + 1);
    const std::string configHome = !xdgConfigHome.empty() ? xdgConfigHome : home + "/.config";
    const std::string config = configHome + "/tappalundo/" + fileName;
    if (anothers) {
        // Another account's profiles are theirs: this account starts its own.
        return {config, {}, Exists(config) ? std::string() : beside};
    }
    if (installed || Exists(config) || !Exists(beside)) {
        return {config, {}, {}};
    }
    if (MakePrivateFolders(ParentFolder(config)) && CopyFile(beside, config)) {
        return {config, beside, {}};
    }
    return {beside, {}, {}};
}
