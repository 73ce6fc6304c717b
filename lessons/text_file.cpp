/*
 * Turns a file on disk into the text a lesson can show, or into an exception worded for the user.
 * Loading checks the file with stat, reads it whole under the size limit and hands the bytes to
 * the decoder, which picks a path by the detected encoding. The refusals made while loading leave
 * through Fail, so a caller has one exception type to catch.
 */
#include "lessons/text_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "lessons/cp1251_lookalike.h"
#include "lessons/text_encoding.h"
#include "lessons/text_to_utf16.h"
#include "lessons/utf8_message.h"

namespace {

// "a\r\nb\nc" becomes "a\rb\rc"; the LF of a pair is skipped so that it does not count as a second
// break.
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

// Messages are UTF-8 from end to end: the wording, the file name and the system's text.
[[noreturn]] void Fail(std::string_view before, const std::string& path, std::string_view after) {
    std::string message(before);
    message += "\u00AB" + FileNameUtf8(path) + "\u00BB";
    message += after;
    throw std::runtime_error(message);
}

// The error number comes in as an argument, so the calls that build the message cannot change it.
[[noreturn]] void FailWithSystemError(std::string_view before, const std::string& path,
                                      int errorNumber) {
    Fail(before, path, ": " + SystemErrorUtf8(errorNumber));
}

}  // namespace

// nullopt means binary data; an empty string means text with nothing in it.
std::optional<std::string> DecodeTextFile(std::string_view bytes) {
    const DetectedEncoding detected = DetectTextEncoding(bytes);
    std::string text;
    switch (detected.encoding) {
        case TextEncoding::kBinary:
            return std::nullopt;
        case TextEncoding::kAscii:
            text = NormaliseLineBreaks(bytes);
            break;
        case TextEncoding::kWindows1251:
            text = NormaliseLineBreaks(bytes);
            std::replace(text.begin(), text.end(), '\x98', '?');  // the one unassigned byte
            break;
        default:
            // Breaks are normalised only after conversion: in UTF-16 a byte 0x0A may be half of a
            // character, as in U+040A.
            text = NormaliseLineBreaks(Utf16ToCp1251(TextToUtf16(bytes, detected)));
            break;
    }
    // A final Ctrl-Z is the old DOS end-of-file mark, not text.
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
    // Tested before opening, since opening a named pipe could block.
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
        // The last, short read also sets the fail bit, so its bytes are appended before the loop
        // tests the stream.
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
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
