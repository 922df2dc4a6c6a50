// Test user program: UserSetup is the source the window information generated for layout.cpp,
// as a user pastes it into an editor (UTF-8) and builds it with CP932 literals.
#include "guvkit.h"

void UserSetup() {
#include "window_info_source.inc"
}

void UserMain() {}
