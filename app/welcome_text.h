#pragma once

#include <string>

// The text shown on the very first start: six lines joined by line feeds, Windows-1251.
const std::string& WelcomeText();
