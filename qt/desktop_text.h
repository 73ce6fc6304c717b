#pragma once

class QDialog;
class QFont;
class QWidget;

// The desktop's text size, which the statistics window and the dialogs follow (the main window
// keeps its own face at its own size). It is read from the application's font as the platform
// gives it, before the program sets its own.

// How much larger than Qt's own default (9 pt at 96 dpi: 12 px) `desktopFont` is on the primary
// screen: 1 at that size or below it.
double DesktopTextFactor(const QFont& desktopFont);

// The factor, kept at the start (1 until then).
void KeepDesktopText(double factor);
double DesktopText();

// A dialog whose widgets stand at fixed pixel places, taken to the desktop's text size: places,
// sizes and fonts. Nothing moves when the desktop's text is of the common size.
void FitPlacesToDesktopText(QWidget& dialog);

// A dialog that its layout arranges (a message box, a file dialog) in text of the desktop's
// size; one that sets its own font is left as it is.
void FollowDesktopText(QDialog& dialog);
