// The lenticular interlacer as the framework's user program.
#include "guvkit.h"
#include "lenticular_entries.h"

void UserSetup() {
  LenticularSetup();
}

void UserMain() {
  LenticularMain();
}
