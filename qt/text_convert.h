#pragma once

#include <QString>
#include <string>
#include <string_view>

// The one crossing between the logic's Windows-1251 text and Qt's Unicode.
QString FromCp1251(std::string_view bytes);
std::string ToCp1251(const QString& text);
