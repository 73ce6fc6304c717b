/*
 * Turns a file on disk into Windows-1251 text, or into an exception whose UTF-8 message names the
 * file. LoadTextFile checks the path, reads the bytes under a size cap and hands them to
 * DecodeTextFile, which detects the encoding first because the conversion depends on it. Binary
 * content comes back as an empty optional and becomes a message only in LoadTextFile.
 */
#include "text/text_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "text/text_decoder.h"
#include "text/text_encoding.h"
#include "text/utf8_message.h"

namespace {

// Messages are UTF-8 from end to end: the wording, the file name and the system's text.
[[noreturn]] void Fail(std::string_view before, const std::string& path, std::string_view after) {
    std::string message(before);
    message += "\u00AB" + FileNameUtf8(path) + "\u00BB";
    message += after;
    throw UserMessage(message);
}

[[noreturn]] void FailWithSystemError(std::string_view before, const std::string& path,
                                      int errorNumber) {
    Fail(before, path, ": " + SystemErrorUtf8(errorNumber));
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
        FailWithSystemError("Не удалось открыть файл ", path, errno);
    }
    if (S_ISDIR(st.st_mode)) {
        Fail("", path, " \u2014 это папка, а не файл");
    }
    // Tested before opening, since opening a FIFO for reading would block until a writer appears.
    if (!S_ISREG(st.st_mode)) {
        Fail("", path, " \u2014 не обычный файл, его не напечатать");
    }
    if (static_cast<std::size_t>(st.st_size) > kMaxTextFileBytes) {
        Fail("Файл ", path, " больше 16 МБ, такой текст не напечатать");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        FailWithSystemError("Не удалось открыть файл ", path, errno);
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    // Read at most one byte past the limit, in case the file grew since stat.
    char buffer[65536];
    while (in && bytes.size() <= kMaxTextFileBytes) {
        in.read(buffer, sizeof buffer);
        // The last read usually comes up short and sets failbit, but gcount still tells how many
        // bytes arrived, so they are kept before the loop ends.
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    // Not fail(): reaching the end of the file sets failbit too.
    if (in.bad()) {
        FailWithSystemError("Не удалось прочитать файл ", path, errno);
    }
    if (bytes.size() > kMaxTextFileBytes) {
        Fail("Файл ", path, " больше 16 МБ, такой текст не напечатать");
    }
    std::optional<std::string> text = DecodeTextFile(bytes);
    if (!text) {
        Fail("Файл ", path, " \u2014 не текст, а двоичные данные; его не напечатать");
    }
    // An empty text would leave nothing to type and nothing to finish.
    if (text->empty()) {
        Fail("Файл ", path, " пуст, печатать нечего");
    }
    return *std::move(text);
}
