#pragma once

#include <QIcon>

// The menu's pictures, drawn rather than shipped.
enum class MenuIcon { kOpenFile, kSignIn, kStop, kAbout, kExit, kStatistics };

QIcon DrawMenuIcon(MenuIcon icon);
