#include "text/text_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "text/text_decoder.h"
#include "text/text_encoding.h"
#include "text/ui_text.h"
#include "text/utf8_message.h"

namespace {

// Messages are UTF-8 from end to end: the wording, the file name and the system's text.
// `message` is translated, with the file name for its %1 (and the system's text for %2).
[[noreturn]] void Fail(const std::string& message, const std::string& path) {
    throw UserMessage(Arg(message, FileNameUtf8(path)));
}

[[noreturn]] void FailWithSystemError(const std::string& message, const std::string& path,
                                      int errorNumber) {
    throw UserMessage(Arg(Arg(message, FileNameUtf8(path)), SystemErrorUtf8(errorNumber)));
}

}  // namespace

std::optional<std::string> DecodeTextFile(std::string_view bytes) {
    const DetectedEncoding detected = DetectTextEncoding(bytes);
    if (detected.encoding == TextEncoding::kBinary) {
        return std::nullopt;
    }
    std::string text = DecodeToCp1251(bytes, detected);
    // Checked after decoding, so the mark is a single byte here whatever the file's encoding. Only
    // one is dropped: "ab\x1A\x1A" keeps the first.
    if (!text.empty() && text.back() == '\x1A') {
        text.pop_back();
    }
    return text;
}

std::string LoadTextFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        FailWithSystemError(Tr("TextFile", "Не удалось открыть файл «%1»: %2"), path, errno);
    }
    if (S_ISDIR(st.st_mode)) {
        Fail(Tr("TextFile", "«%1» — это папка, а не файл"), path);
    }
    if (!S_ISREG(st.st_mode)) {
        Fail(Tr("TextFile", "«%1» — не обычный файл, его не напечатать"), path);
    }
    if (static_cast<std::size_t>(st.st_size) > kMaxTextFileBytes) {
        Fail(Tr("TextFile", "Файл «%1» больше 16 МБ, такой текст не напечатать"), path);
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        FailWithSystemError(Tr("TextFile", "Не удалось открыть файл «%1»: %2"), path, errno);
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
        FailWithSystemError(Tr("TextFile", "Не удалось прочитать файл «%1»: %2"), path, errno);
    }
    if (bytes.size() > kMaxTextFileBytes) {
        Fail(Tr("TextFile", "Файл «%1» больше 16 МБ, такой текст не напечатать"), path);
    }
    std::optional<std::string> text = DecodeTextFile(bytes);
    if (!text) {
        Fail(Tr("TextFile", "Файл «%1» — не текст, а двоичные данные; его не напечатать"), path);
    }
    // An empty text would leave nothing to type and nothing to finish.
    if (text->empty()) {
        Fail(Tr("TextFile", "Файл «%1» пуст, печатать нечего"), path);
    }
    return *std::move(text);
}
