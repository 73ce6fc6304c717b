#pragma once

#include <string>
#include <string_view>

#include "text/text_encoding.h"

// The text of `bytes` read in `encoding`, without its byte-order mark. Bytes that are not
// well-formed in it become U+FFFD. Not for kBinary.
std::u16string TextToUtf16(std::string_view bytes, const DetectedEncoding& encoding);

// The same text in Windows-1251, as Cp1251Writer writes it, so with every line break a carriage
// return. Long texts in the common encodings are converted as they are read, with no copy in
// UTF-16 between.
std::string DecodeToCp1251(std::string_view bytes, const DetectedEncoding& encoding);
