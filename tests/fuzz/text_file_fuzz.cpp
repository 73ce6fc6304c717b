// Fuzz target: any bytes as a text file to type. Nothing may crash; the result, when the bytes
// are text, is single-byte text whose only line break is the carriage return.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "text/cp1251.h"
#include "text/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> text = DecodeTextFile(bytes);
    if (!text) return 0;  // binary data
    if (text->find('\n') != std::string::npos) std::abort();
    // A look-alike may be longer than its character ("½" → " 1/2"), but never past five bytes,
    // and every character takes at least one byte.
    if (text->size() > 5 * size) std::abort();
    // 0x98 has no character, so it is never written; every other byte converts to Unicode and
    // back.
    if (text->find('\x98') != std::string::npos) std::abort();
    if (Utf8ToCp1251(Cp1251ToUtf8(*text)) != *text) std::abort();
    return 0;
}
