#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

// Asking hunspell (Debian's hunspell with hunspell-ru and hunspell-en-us) which words it does
// not know.

// A word list in a temporary file, removed again when done.
class WordFile {
  public:
    WordFile() {
        const char* dir = std::getenv("TMPDIR");
        path_ = std::string(dir && *dir ? dir : "/tmp") + "/lesson_words_XXXXXX";
        const int fd = mkstemp(path_.data());
        if (fd >= 0) close(fd);
        ok_ = fd >= 0;
    }
    ~WordFile() {
        if (ok_) std::remove(path_.c_str());
    }
    WordFile(const WordFile&) = delete;
    WordFile& operator=(const WordFile&) = delete;

    bool Write(const std::set<std::string>& words) const {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        for (const std::string& w : words) out << w << '\n';
        return static_cast<bool>(out.flush());
    }
    bool ok() const { return ok_; }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
    bool ok_ = false;
};

struct SpellResult {
    bool ran = false;  // hunspell started, found its dictionary and finished
    std::string detail;
    std::set<std::string> unknown;
};

// Runs `hunspell -l` over the words: it prints those it does not know, one a line. Input and
// output are UTF-8 whatever the locale. Whether a hyphenated compound is judged whole or split
// into its parts depends on the dictionary; either way the rejected pieces are printed.
inline SpellResult Hunspell(const std::set<std::string>& words,
                            const std::string& dictionary = "ru_RU") {
    SpellResult result;
    WordFile file;
    if (!file.ok() || !file.Write(words)) {
        result.detail = "cannot write a temporary word list";
        return result;
    }
    const std::string command =
        "hunspell -d " + dictionary + " -i UTF-8 -l '" + file.path() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        result.detail = "cannot start hunspell";
        return result;
    }
    std::string output;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    const int status = pclose(pipe);
    if (status != 0) {
        result.detail = output;
        return result;
    }
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) result.unknown.insert(line);
    }
    result.ran = true;
    return result;
}
