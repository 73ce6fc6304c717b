// Judging a finished lesson and moving on. Still to come.
#include "app/tform1.h"

void TForm1::FinishRun(bool /*judge*/) {}
