// The program's user program until the lenticular interlacer is part of the build: it does
// nothing visible. Start runs UserMain, which returns at once.
#include "guvkit.h"

void UserSetup() {}

void UserMain() {}
