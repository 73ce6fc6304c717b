#pragma once

#include <QString>
#include <string>
#include <string_view>

// The text to type and its characters (what a key typed, the letters and keys a lesson or the
// statistics name) are Windows-1251 bytes, which these convert to and from Qt's Unicode. Every
// other text of the logic is UTF-8.
QString FromCp1251(std::string_view bytes);
std::string ToCp1251(const QString& text);
