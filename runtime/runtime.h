// What the runtime core offers the framework's other subsystems: the process-wide values set
// at start-up, the small helpers, the run-control words, both message pumps, window snapping
// and the worker's rest counter. The public side (GUV_Pause, the run-control words a user
// program polls) is in guvkit.h.
#pragma once

#include <atomic>
#include <cstdint>

#include "guvkit.h"
#include "platform/types.h"

// --- Values written once during start-up, read by both threads afterwards -------------------
constexpr int kDirectoryUnits = 260;

extern int InstanceNo;
extern platform::HWND MainWindowHandle;
extern platform::HWND StatusControl;
extern int ScreenBitsPerPixel;
extern double MsPerTick;
// Each ends in '/' (the start-up directory) or is the current directory as read.
extern platform::WCHAR StartDirectory[kDirectoryUnits];
extern char StartDirectoryAnsi[kDirectoryUnits];
extern platform::WCHAR LoadDirectory[kDirectoryUnits];
extern char LoadDirectoryAnsi[kDirectoryUnits];
extern platform::WCHAR SaveDirectory[kDirectoryUnits];
extern char SaveDirectoryAnsi[kDirectoryUnits];

// The TrueType text facility's font, created at start-up.
extern platform::HFONT TrueTypeFont;
extern int TrueTypeFontHeight;
extern int TrueTypeFontWidth;
extern int guv_tttc;

// Thread ids of the UI thread (runs GuvkitMain) and of the worker; 0 before they exist.
extern std::atomic<platform::DWORD> UiThreadId;
extern std::atomic<platform::DWORD> WorkerThreadId;
// The terms of the threading rules: the calling thread is that thread, or it has not started
// (a test then stands in for it).
bool OnUiThread();
bool OnWorkerThread();

// --- Entry --------------------------------------------------------------------------------
// The program: start-up, the UI thread's message loop, shutdown. Returns the exit code.
int GuvkitMain();
// The script runner skips the Main Window's drop-in animation; the window then starts at its
// resting place. Set before GuvkitMain.
extern bool SkipDropInAnimation;

// --- Helpers ------------------------------------------------------------------------------
// Current time in whole milliseconds, cut to 32 bits; compare by unsigned subtraction.
int NowMs();
void SetWindowTextAnsi(platform::HWND window, const char* text);
void GetWindowTextAnsi(platform::HWND window, char* buffer, int size);
// Centred into the status line; callable from both threads.
void SetStatusText(const char* text);
// The status line's resting text, "N-bit color" for the screen's depth: shown at start-up and
// again when a line input ends.
void ShowScreenDepthStatus();
// Menu states, the menu item state bits as numbers: 0 enabled, 3 greyed, 8 checked.
constexpr int kMenuEnabled = 0;
constexpr int kMenuGreyed = 3;
constexpr int kMenuChecked = 8;
void AddMenuItem(platform::HMENU menu, int position, int state, int id, const char* text);
void AddMenuSeparator(platform::HMENU menu, int position);
void AddSubMenu(platform::HMENU menu, platform::HMENU submenu, int position, const char* text);
// A right-click menu: `menu` pops up at the cursor, its command goes to `owner`, and the menu
// is destroyed once the user has chosen or dismissed it.
void ShowPopupMenuAtCursor(platform::HMENU menu, platform::HWND owner);
void SplitRgb(int colour, int* r, int* g, int* b);

// --- Message pumps ------------------------------------------------------------------------
// Both deliver every message waiting for the calling thread and return. A WM_QUIT they meet
// is posted again, so that the loop that owns it still ends.
void PumpMessages();
void PumpWorkerMessages();

// --- Worker rests -------------------------------------------------------------------------
// Every place where the worker waits for the user counts one rest per round: the idle loop,
// GUV_Wait, line input, point picking, modal loops. The script runner's `settle` needs two
// rests after the queues have emptied.
void NoteWorkerRest();
std::uint64_t WorkerRestCount();

// --- Window snapping ----------------------------------------------------------------------
// The screen the framework places and snaps windows on: the full-screen client area with the
// caption height added back, which is the screen above the taskbar.
platform::SIZE UsableScreenSize();
void RebuildSnapEdges();
void SnapWindowRect(platform::RECT* proposed, platform::HWND window);
