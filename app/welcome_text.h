#pragma once

#include <string>

// The text shown in the text area on the very first start: six lines joined by line feeds,
// Windows-1251 as the text area holds it.
const std::string& WelcomeText();
