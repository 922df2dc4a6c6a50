// Text Windows inside the framework: the table of 256 windows, the current one, and the calls
// that other subsystems make on them. The programming interface (GUV_OpenTextWindow,
// GUV_Printf, GUV_InputText) is in guvkit.h.
//
// Text Windows belong to the worker thread, but the Main Window's dialogues print into them
// from the UI thread. Every use of a slot (its back buffer, output position, colours and log
// stream) therefore happens under TextWindowLock(). The lock is never held while a call may
// wait for the other thread (sending to its windows, message boxes, pumping), so the two
// threads cannot block each other through it.
#pragma once

#include <atomic>
#include <mutex>

#include "platform/system/thread_rules.h"
#include "platform/types.h"
#include "textwindow/text_window_slot.h"

extern TextWindowSlot TextWindowTable[kTextWindowCount];
// May name a slot that is not open (after the last window closed); output is then dropped.
extern std::atomic<int> CurrentTextWindow;

platform::CheckedRecursiveMutex& TextWindowLock();
using TextWindowGuard = std::lock_guard<platform::CheckedRecursiveMutex>;
#define UNDER_TEXT_WINDOW_LOCK()                   \
  THREAD_RULE(TextWindowLock().HeldByThisThread(), \
              "Text Window slots are used under TextWindowLock()")

// True for an index of the table whose slot is open. Call under the lock.
bool IsOpenTextWindow(int index);
// The window of Text Window `index` when it is open, else null. Takes the lock itself, so the
// caller can go on to send to the window without holding it.
platform::HWND TextWindowHandle(int index);

// A new, black back buffer of the new client size; output restarts at the top left. Call
// under the lock.
void ResizeTextWindow(int index, int width, int height);

// Brings the current Text Window to the front, or opens Text Window 0 (400 x 300) in the middle
// of the screen when the current one is not open.
void EnsureTextWindow();
// 1 when out of range or not open; else 0.
int CloseTextWindow(int index);
int SelectTextWindow(int index);
// The open slot showing `window`, -1 for none.
int FindTextWindow(platform::HWND window);
// The colour stack of the current Text Window (nothing when it is not open).
void PushTextColours(int back, int text);
void PopTextColours();
// Scrolls Text Window `index` up one line when the next line would not fit; 1 when it scrolled.
int ScrollTextWindow(int index);
// Prints the version banner in green on grey into the current Text Window.
void PrintVersionBanner();

// The window procedure of the "guv_twi" class (CS_OWNDC, BLACK_BRUSH).
platform::LRESULT TextWindowProc(platform::HWND window, platform::UINT message,
                                 platform::WPARAM wParam, platform::LPARAM lParam);

// Window commands of a Text Window.
constexpr int kTextCommandDestroy = 1006;
constexpr int kTextCommandAbout = 1020;
constexpr int kTextCommandStartLog = 1024;
constexpr int kTextCommandStopLog = 1025;
constexpr int kTextCommandCommandMode = 1029;
constexpr int kTextCommandCopyLog = 1030;
constexpr int kTextCommandWindowInfo = 1045;
constexpr int kTextCommandSelect = 1069;
