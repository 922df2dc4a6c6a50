// Test doubles for the runtime core's services that the Image Windows call, until the runtime
// is part of the build: snapping is recorded, titles are converted as the runtime does.
#include "runtime_doubles.h"

#include "platform/text/codepage.h"
#include "platform/window/window.h"
#include "runtime/ansi_text.h"
#include "runtime/runtime.h"

platform::HWND MainWindowHandle = nullptr;
int SnapRebuilds = 0;
platform::HWND LastSnappedWindow = nullptr;

void RebuildSnapEdges() {
  ++SnapRebuilds;
}

void SnapWindowRect(platform::RECT* proposed, platform::HWND window) {
  LastSnappedWindow = window;
  proposed->left += 1;  // a visible mark that the proposal went through here
}

bool IsAnsiLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

int AnsiWholeCharacterBytes(const char* text, int length, int room) {
  int kept = 0;
  while (kept < length) {
    const int size = IsAnsiLeadByte(static_cast<unsigned char>(text[kept])) ? 2 : 1;
    if (kept + size > room) break;
    kept += size;
  }
  return kept;
}

void AnsiToTextUnits(const char* ansi, platform::WCHAR (&wide)[kTextUnits]) {
  if (platform::MultiByteToWideChar(platform::CP_ACP, 0, ansi, -1, wide, kTextUnits) == 0) {
    wide[kTextUnits - 1] = 0;
  }
}

void SetWindowTextAnsi(platform::HWND window, const char* text) {
  platform::WCHAR wide[kTextUnits];
  AnsiToTextUnits(text, wide);
  platform::SetWindowText(window, wide);
}
