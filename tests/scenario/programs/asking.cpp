// Test user program: UserMain asks for two lines in Text Window 0 and shows in the status line
// how long the first was, its last character, and the second ("first 255 bytes ending 4, then
// next"), so a script sees whether each answer reached its own input whole.
#include <cstdio>
#include <cstring>

#include "guvkit.h"
#include "runtime/runtime.h"

void UserSetup() {}

void UserMain() {
  GUV_OpenTextWindow(0, 0, 0, 400, 300);
  char first[256], second[256];
  GUV_InputText(first);
  GUV_InputText(second);
  const std::size_t length = std::strlen(first);
  char text[400];
  std::snprintf(text, sizeof text, "first %zu bytes ending %c, then %s", length,
                length > 0 ? first[length - 1] : '-', second);
  SetStatusText(text);
}
