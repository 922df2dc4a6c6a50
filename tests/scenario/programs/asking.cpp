// Test user program: UserMain asks for two lines in Text Window 0 and shows in the status line
// how long each was and its last character ("255 bytes ending 4, then 4 bytes ending t"), so a
// script sees whether each answer reached its own input.
#include <cstdio>
#include <cstring>

#include "core/status_field.h"
#include "guvkit.h"

void UserSetup() {}

void UserMain() {
  GUV_OpenTextWindow(0, 0, 0, 400, 300);
  char first[256], second[256];
  GUV_InputText(first);
  GUV_InputText(second);
  const std::size_t firstLength = std::strlen(first), secondLength = std::strlen(second);
  char text[128];
  std::snprintf(text, sizeof text, "%zu bytes ending %c, then %zu bytes ending %c", firstLength,
                firstLength > 0 ? first[firstLength - 1] : '-', secondLength,
                secondLength > 0 ? second[secondLength - 1] : '-');
  SetStatusText(text);
}
