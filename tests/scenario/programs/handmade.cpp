// Test user program: nothing of its own, so that the Main Window's by-hand commands make every
// window there is.
#include "guvkit.h"

void UserSetup() {}
void UserMain() {}
