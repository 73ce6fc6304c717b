// The error counter and its indicator in the menu bar. The allowance, the dots and the stop on
// too many errors are still to come; until then a wrong key is only counted.
#include "app/tform1.h"

void TForm1::CountError() { errorCount += 1.0; }

// The menu redraws an item whose enabled state changes; flipping it twice asks for a redraw.
void TForm1::RefreshErrorIndicator() {
    c_.N4.SetEnabled(!c_.N4.Enabled());
    c_.N4.SetEnabled(!c_.N4.Enabled());
}

void TForm1::ScrollBar2Change() {}

void TForm1::FormActivate() {}
