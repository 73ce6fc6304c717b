// Fuzz target: any bytes as a text file to type. Nothing may crash; the result is single-byte
// text whose only line break is the carriage return.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "lessons/cp1251.h"
#include "lessons/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = DecodeTextFile(bytes);
    if (text.find('\n') != std::string::npos) std::abort();
    if (text.size() > size) std::abort();  // one byte of text never needs more than one byte
    // Converting the text to Unicode and back gives it again (0x98 has no character).
    if (text.find('\x98') == std::string::npos && Utf8ToCp1251(Cp1251ToUtf8(text)) != text) {
        std::abort();
    }
    return 0;
}
