// Sign-in and registration. Still to come.
#include "app/tform1.h"

void TForm1::N3Click() {}

void TForm1::LoadDefaultProfile() {}
