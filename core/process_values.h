// The process-wide values: written once during start-up, before the worker thread starts,
// and only read by both threads afterwards (the thread ids are atomic, since tests and the
// script runner set them apart from start-up).
#pragma once

#include <atomic>

#include "platform/types.h"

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
