// SetStatusText, the layout of its field, and the status line's resting text.
#include "core/status_field.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/ansi_text.h"
#include "core/process_values.h"

namespace {
constexpr int kCentreColumn = 18;
constexpr int kLastColumn = kStatusFieldBytes - 2;
}  // namespace

void FormatStatusField(const char* text, char (&field)[kStatusFieldBytes]) {
  std::memset(field, ' ', kStatusFieldBytes - 1);
  field[kStatusFieldBytes - 1] = '\0';
  const int length = static_cast<int>(std::strlen(text));
  // A 12-byte text such as "16-bit color" starts at column 18 - 6 = 12; one of 40 bytes would
  // start at -2 and is clamped to 0.
  const int column = std::clamp(kCentreColumn - length / 2, 0, kStatusFieldBytes - 1);
  // At most 63 - column bytes are kept, so column + kept is 63 at the furthest and the final zero
  // stays inside the field. That zero also cuts off the blanks behind a shorter text.
  const int kept = AnsiWholeCharacterBytes(text, length, kLastColumn + 1 - column);
  std::memcpy(field + column, text, static_cast<std::size_t>(kept));
  field[column + kept] = '\0';
}

void SetStatusText(const char* text) {
  char field[kStatusFieldBytes];
  FormatStatusField(text, field);
  SetWindowTextAnsi(StatusControl, field);
}

void ShowScreenDepthStatus() {
  char text[16];
  std::snprintf(text, sizeof text, "%d-bit color", ScreenBitsPerPixel);
  SetStatusText(text);
}
