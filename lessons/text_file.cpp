#include "lessons/text_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "lessons/cp1251.h"

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool HasNonAscii(std::string_view bytes) {
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return true;
        }
    }
    return false;
}

std::string NormaliseLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += '\r';
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else if (c == '\n') {
            out += '\r';
        } else {
            out += c;
        }
    }
    return out;
}

[[noreturn]] void Fail(const char* utf8Reason, const std::string& path, const char* detail) {
    std::string message = Utf8ToCp1251(utf8Reason);
    message += " \"" + Utf8ToCp1251(path) + "\"";
    if (detail != nullptr) {
        message += ": ";
        message += detail;
    }
    throw std::runtime_error(message);
}

}  // namespace

std::string DecodeTextFile(std::string_view bytes) {
    if (bytes.substr(0, kBom.size()) == kBom) {
        return NormaliseLineBreaks(Utf8ToCp1251(bytes.substr(kBom.size())));
    }
    if (HasNonAscii(bytes) && IsValidUtf8(bytes)) {
        return NormaliseLineBreaks(Utf8ToCp1251(bytes));
    }
    return NormaliseLineBreaks(bytes);
}

std::string LoadTextFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        Fail("Не удалось открыть файл", path, std::strerror(errno));
    }
    if (!S_ISREG(st.st_mode)) {
        Fail("Это не текстовый файл:", path, nullptr);
    }
    if (static_cast<std::size_t>(st.st_size) > kMaxTextFileBytes) {
        Fail("Файл больше 16 МБ, такой текст не напечатать:", path, nullptr);
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail("Не удалось открыть файл", path, std::strerror(errno));
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    // Read at most one byte past the limit, in case the file grew since stat.
    char buffer[65536];
    while (in && bytes.size() <= kMaxTextFileBytes) {
        in.read(buffer, sizeof buffer);
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        Fail("Не удалось прочитать файл", path, std::strerror(errno));
    }
    if (bytes.size() > kMaxTextFileBytes) {
        Fail("Файл больше 16 МБ, такой текст не напечатать:", path, nullptr);
    }
    return DecodeTextFile(bytes);
}
