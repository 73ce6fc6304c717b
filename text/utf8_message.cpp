/*
 * Makes system error texts and file names valid UTF-8 for messages. File names go straight through
 * a filter that replaces malformed bytes. Error texts are first converted from the locale's
 * character set, unless that is UTF-8, and take the same filter when the conversion yields
 * nothing.
 */
#include "text/utf8_message.h"

#include <iconv.h>
#include <langinfo.h>

#include <cstring>
#include <string_view>

#include "text/utf8_sequence.h"

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

std::string SanitisedUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::size_t n = Utf8SequenceLength(bytes);
        if (n == 0) {
            out += kReplacement;
            // Skips a single byte so that decoding resumes at the next one: "\xD0" followed by "A"
            // gives U+FFFD and then "A".
            bytes.remove_prefix(1);
        } else {
            out += bytes.substr(0, n);
            bytes.remove_prefix(n);
        }
    }
    return out;
}

// Converts text in the locale's character set to UTF-8; empty when iconv cannot.
std::string LocaleTextToUtf8(std::string_view text, const char* codeset) {
    const iconv_t cd = ::iconv_open("UTF-8", codeset);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return {};
    }
    std::string in(text);
    // iconv cannot grow the buffer; running out of room would count as failure. Ten input bytes
    // get 56.
    std::string out(in.size() * 4 + 16, '\0');
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const std::size_t done = ::iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    ::iconv_close(cd);
    if (done == static_cast<std::size_t>(-1)) {
        return {};
    }
    // Cuts the unused tail: 56 bytes with 38 left become 18.
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace

std::string SystemErrorUtf8(int errorNumber) {
    // Must outlive the view below, which may point into it.
    char buffer[256];
    // The GNU strerror_r, which returns the text rather than filling the buffer in every case.
    const std::string_view text = ::strerror_r(errorNumber, buffer, sizeof buffer);
    const char* codeset = ::nl_langinfo(CODESET);
    if (std::strcmp(codeset, "UTF-8") != 0) {
        std::string converted = LocaleTextToUtf8(text, codeset);
        if (!converted.empty()) {
            return converted;
        }
    }
    return SanitisedUtf8(text);
}

std::string FileNameUtf8(std::string_view path) { return SanitisedUtf8(path); }
