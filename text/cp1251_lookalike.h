#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

// Windows-1251 text built from Unicode text one character at a time, the text given in composed
// form (NFC). In it:
// - every line break (CR LF, LF, CR, U+2028, U+2029, U+0085) is one carriage return;
// - combining marks and invisible format characters are dropped: a stress mark, a zero-width
//   space, a byte-order mark inside the text;
// - a character without a Windows-1251 form becomes its plain look-alike from ICU's
//   Latin-ASCII transliterator ("é" → "e", "ß" → "ss", "œ" → "oe", "→" → "->"), or "?" where
//   it has none (CJK, Greek, "①", a lone surrogate). "—", "…", "№" and the like stay, as
//   Windows-1251 has them. A character gives at most five bytes ("⅒" → " 1/10").
class Cp1251Writer {
  public:
    explicit Cp1251Writer(std::size_t expectedSize);
    ~Cp1251Writer();
    Cp1251Writer(const Cp1251Writer&) = delete;
    Cp1251Writer& operator=(const Cp1251Writer&) = delete;

    void Put(char32_t c) {
        if (c < 0x80 && c != '\r' && c != '\n') {
            PutByte(static_cast<unsigned char>(c));
        } else if (c >= U'А' && c <= U'я') {
            PutByte(static_cast<unsigned char>(c - U'А' + 0xC0));
        } else {
            PutOther(c);
        }
    }

    // A Windows-1251 byte other than CR and LF, as it is.
    void PutByte(unsigned char b) {
        out_.push_back(static_cast<char>(b));
        afterCr_ = false;
    }

    // Bytes of a single-byte code page, each through `table` to a Windows-1251 byte other than
    // CR and LF.
    void PutMapped(std::string_view bytes, const std::array<unsigned char, 256>& table);

    // The text so far, which is handed over.
    std::string Take() { return std::move(out_); }

  private:
    class LookAlikes;

    void PutOther(char32_t c);

    std::string out_;
    bool afterCr_ = false;
    std::unique_ptr<LookAlikes> lookAlikes_;  // made at the first character that needs one
};

// Unicode text (UTF-16; unpaired surrogates allowed) as Cp1251Writer writes it, composed first,
// so a letter written with a combining mark becomes the one letter ("и" + U+0306 → "й").
std::string Utf16ToCp1251(std::u16string_view text);
