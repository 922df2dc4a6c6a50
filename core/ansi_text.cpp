// Window texts in the ANSI code page: the framework's text is CP932, the windows' UTF-16.
#include "core/ansi_text.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/text/codepage.h"
#include "platform/window/window.h"

void Utf16ToAnsiOrEmpty(const platform::WCHAR* wide, char* ansi, int bytes) {
  if (platform::WideCharToMultiByte(platform::CP_ACP, 0, wide, -1, ansi, bytes, nullptr, nullptr) ==
      0) {
    ansi[0] = '\0';
  }
}

// CP932 lead bytes: 0x81..0x9F and 0xE0..0xFC.
bool IsAnsiLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// CP932 trail bytes: 0x40..0x7E and 0x80..0xFC.
bool IsAnsiTrailByte(unsigned char byte) {
  return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

int AnsiWholeCharacterBytes(const char* text, int length, int room) {
  int kept = 0;
  while (kept < length) {
    const int size = IsAnsiLeadByte(static_cast<unsigned char>(text[kept])) ? 2 : 1;
    if (kept + size > room) break;
    kept += size;
  }
  return std::min(kept, length);
}

void AnsiToTextUnits(const char* ansi, platform::WCHAR (&wide)[kTextUnits]) {
  if (platform::MultiByteToWideChar(platform::CP_ACP, 0, ansi, -1, wide, kTextUnits) == 0) {
    wide[kTextUnits - 1] = 0;  // too long: the whole characters that fitted
  }
}

void SetWindowTextAnsi(platform::HWND window, const char* text) {
  platform::WCHAR wide[kTextUnits];
  AnsiToTextUnits(text, wide);
  platform::SetWindowText(window, wide);
}

// The desktop's conversion would leave `buffer` unterminated when the double-byte text does
// not fit; here it is cut at the last whole character and always terminated.
void GetWindowTextAnsi(platform::HWND window, char* buffer, int size) {
  if (size <= 0) return;
  platform::WCHAR wide[kTextUnits] = {};
  const int units = platform::GetWindowText(window, wide, std::min(size, kTextUnits));
  const std::string ansi = platform::Utf16ToAnsi(std::u16string_view(wide, std::max(units, 0)));
  const int kept = AnsiWholeCharacterBytes(ansi.data(), static_cast<int>(ansi.size()), size - 1);
  std::memcpy(buffer, ansi.data(), static_cast<std::size_t>(kept));
  buffer[kept] = '\0';
}
