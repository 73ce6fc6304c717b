// The pacer: it overwrites the typed text at the target speed. Still to come.
#include "app/tform1.h"

void TForm1::ApplyPacerStartRule() {}

void TForm1::ScrollBar1Change() {}

void TForm1::Timer1Timer() {}
