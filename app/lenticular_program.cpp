// The lenticular interlacer as the framework's user program.
#include "app/lenticular_entries.h"
#include "guvkit.h"

void UserSetup() {
  LenticularSetup();
}

void UserMain() {
  LenticularMain();
}
