// ANSI (CP932) text: cut at whole characters, and the window texts in it.
#pragma once

#include "platform/types.h"

constexpr int kTextUnits = 256;

// The framework's usual conversion at the window boundary: ANSI text into 256 UTF-16
// units, terminated; text that does not fit keeps the whole characters that do.
void AnsiToTextUnits(const char* ansi, platform::WCHAR (&wide)[kTextUnits]);

// `wide` (zero-terminated) in the ANSI code page into `bytes` bytes with its terminator; empty
// when it does not fit: a cut path would name another file.
void Utf16ToAnsiOrEmpty(const platform::WCHAR* wide, char* ansi, int bytes);

bool IsAnsiLeadByte(unsigned char byte);
bool IsAnsiTrailByte(unsigned char byte);
// The number of leading bytes of `text` (`length` bytes) that fit into `room` bytes without
// splitting a double-byte character.
int AnsiWholeCharacterBytes(const char* text, int length, int room);

void SetWindowTextAnsi(platform::HWND window, const char* text);
void GetWindowTextAnsi(platform::HWND window, char* buffer, int size);
