#pragma once

#include <string>
#include <string_view>

#include "lessons/text_encoding.h"

// The text of `bytes` read in `encoding`, without its byte-order mark. Bytes that are not
// well-formed in it become U+FFFD. Not for kBinary.
std::u16string TextToUtf16(std::string_view bytes, const DetectedEncoding& encoding);
