// The process-wide values: written once during start-up, before the worker thread starts,
// and only read by both threads afterwards (the thread ids are atomic, since tests and the
// script runner set them apart from start-up). The load and save directories are the
// exception: the image file dialogs, on the worker, set them to the folder of the file chosen.
#pragma once

#include <atomic>
#include <string>

#include "platform/types.h"

constexpr int kDirectoryUnits = 260;

extern int InstanceNo;
extern platform::HWND MainWindowHandle;
extern platform::HWND StatusControl;
extern int ScreenBitsPerPixel;
extern double MsPerTick;
// The start-up, load and save directories as the file system's bytes, the only form that
// names them: files the program names itself (log files, default save names) are opened
// through these. The start-up directory ends in '/'; each is empty when the current directory
// could not be read, so that names formed from it are relative (the same directory).
extern std::string StartDirectoryPath;
extern std::string LoadDirectoryPath;
extern std::string SaveDirectoryPath;
// The same as shown to the user: UTF-16 (bytes that are no UTF-8 as U+FFFD) and the ANSI code
// page ('?' for what CP932 has no code for), each empty when too long for its buffer. A shown
// form may name another file, so no file is ever opened through one.
extern platform::WCHAR StartDirectory[kDirectoryUnits];
extern char StartDirectoryAnsi[kDirectoryUnits];
extern platform::WCHAR LoadDirectory[kDirectoryUnits];
extern char LoadDirectoryAnsi[kDirectoryUnits];
extern platform::WCHAR SaveDirectory[kDirectoryUnits];
extern char SaveDirectoryAnsi[kDirectoryUnits];

// The TrueType text facility's font, its cell size and colour: made at start-up, then replaced
// and used only by the worker (imaging/truetype_text.h and the commands that draw with it).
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
