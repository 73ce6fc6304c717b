// Fuzz target: any bytes as a settings file, then a round of writes. Nothing may crash or
// hang; the written values read back; every entry the writes did not touch reads as before.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "profiles/settings_file.h"

namespace {

struct Entry {
    std::string section;
    std::string key;
};

// The entries a reader of the file may look for: "[name]" lines and the "key=" lines below.
std::vector<Entry> EntriesOf(const std::string& content) {
    std::vector<Entry> entries;
    std::string section;
    std::size_t pos = 0;
    while (pos < content.size() && entries.size() < 64) {
        auto end = content.find('\n', pos);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > 2 && line.front() == '[' && line.find(']') != std::string::npos) {
            section = UnescapeIniText(line.substr(1, line.find(']') - 1));
        } else if (const auto eq = line.find('='); eq != std::string::npos && eq > 0) {
            entries.push_back({section, UnescapeIniText(line.substr(0, eq))});
        }
    }
    return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern =
            std::string(tmp != nullptr ? tmp : "/tmp") + "/tappalundo-fuzz-XXXXXX";
        std::string made(::mkdtemp(pattern.data()));
        static std::string toRemove;
        toRemove = made;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(toRemove, ignored);
        });
        return made;
    }();
    const std::string path = folder + "/t.ini";
    const std::string content(reinterpret_cast<const char*>(data), size);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;

    TIniFile ini(path);
    const std::vector<Entry> entries = EntriesOf(content);
    std::vector<std::string> before;
    for (const Entry& e : entries) before.push_back(ini.ReadString(e.section, e.key, "\x01none"));

    // The writes: names and values taken from the input's own bytes, odd ones included.
    const std::string odd = content.substr(0, std::min<std::size_t>(size, 40));
    const std::string section = "S" + odd;
    ini.WriteInteger("ROOT", "Top", static_cast<int>(size));
    ini.WriteString(section, "Default", odd);
    ini.WriteString("ROOT", "Default", odd);
    ini.WriteFloat(section, "SpeedLesson1", 12.5, ',');
    const int count = ini.IncrementInteger("ROOT", "intAllUser", 0);

    if (ini.ReadInteger("ROOT", "Top", -1) != static_cast<int>(size)) std::abort();
    if (ini.ReadString(section, "Default", "\x01") != odd) std::abort();
    if (ini.ReadString("ROOT", "Default", "\x01") != odd) std::abort();
    if (ini.ReadInteger("ROOT", "intAllUser", -1) != count) std::abort();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        const bool written =
            (e.section == "ROOT" &&
             (e.key == "Top" || e.key == "Default" || e.key == "intAllUser")) ||
            (e.section == section && (e.key == "Default" || e.key == "SpeedLesson1"));
        // Key names match without regard to ASCII case: such a twin was written too.
        if (written) continue;
        std::string lowerKey = e.key;
        for (char& c : lowerKey) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lowerKey == "top" || lowerKey == "default" || lowerKey == "intalluser" ||
            lowerKey == "speedlesson1") {
            continue;
        }
        if (ini.ReadString(e.section, e.key, "\x01none") != before[i]) std::abort();
    }
    return 0;
}
