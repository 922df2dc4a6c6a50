// Line input in a Text Window: the state shared by the window procedure, which collects the
// typed keys, and GUV_InputText, which takes them.
#pragma once

#include <atomic>

#include "platform/types.h"

// Index + 1 of the Text Window whose line input runs, 0 when none.
extern std::atomic<int> LineInputWindow;
// 0 none, 1 recall the last line (Up), 2 paste the clipboard's first line (Ctrl+V).
extern std::atomic<int> PendingInputAction;
extern char16_t LastInputLine[256];

// Ends a running line input from outside (window closed, Exit): GUV_InputText then returns an
// empty line. Wakes the thread that waits in it.
void CancelLineInput();

// Draws one character on the current Text Window's back buffer and invalidates its `cells`.
void DrawTextCell(char16_t character, int x, int y, int cells);
void DrawInputCaret(int phase);
// Appends the clipboard's first text line to the key ring.
void ClipboardToKeyRing();

// True while a line input runs and its key ring has no room. A character typed then waits in
// its queue (the pumps leave it there) until the input has taken a unit, so none is lost.
bool LineInputRingFull();

// The Text Window procedure's share: WM_CHAR in any Text Window, and WM_KEYDOWN while a line
// input runs.
void LineInputChar(platform::WPARAM character);
void LineInputKeyDown(platform::WPARAM key);
