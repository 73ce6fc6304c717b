// The pictured keyboard's colours and physical key feedback. Still to come: the run is
// complete without them.
#include "app/tform1.h"

void TForm1::ResetKeyColors() {}

void TForm1::ClearNextKey() {}

void TForm1::ColorKeyForChar(unsigned char /*c*/, TColor /*color*/) {}

TColor TForm1::RestingKeyColor(unsigned char /*c*/) const { return keyColor; }

void TForm1::PressKeyPanel(std::uint16_t /*key*/) {}

void TForm1::ReleaseKeyPanel(std::uint16_t /*key*/) {}
