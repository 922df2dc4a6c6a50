// GUVKIT: the programming interface for user programs.
//
// A user program defines UserSetup and UserMain and links with the framework's `guvkit`
// library through guvkit_add_program (CMake), which gives it a GUI executable and a script
// runner. Both entries run on the worker thread. Text is in the ANSI code page (CP932).
// Objects are addressed by small numbers: image slots 0..255, Text Windows 0..255.
#pragma once

#include <cstdint>

// --- Supplied by the user program -------------------------------------------------------------
void UserSetup();
void UserMain();

// --- Runtime: run control and notices ------------------------------------------------------------
#include <atomic>

// The run-control words shared by the UI thread and the worker. StopRequested is 1 once the
// user chose Stop or Exit; long-running user code polls it and returns from UserMain.
// ExitState: 0 running, 1 exit requested, 2 the worker has finished.
extern std::atomic<int> StartRequested;
extern std::atomic<int> Running;
extern std::atomic<int> StopRequested;
extern std::atomic<int> ExitState;

// A "Pause" message box showing `text` (ANSI); returns when the user closes it.
void GUV_Pause(const char* text);

// --- Text Windows ---------------------------------------------------------------------------------
// Console windows 0..255 for output and typed lines; one of them, the current one, receives
// all output and input.

// Opens Text Window `index` (0..255) with its top-left corner at screen (x, y) and a client
// area of width x height pixels, and makes it current. Negative x or y: the system's default
// position; negative width: 400; negative height: 300. 0 opened; 1 already open (then only
// brought to the front and made current); 2 index out of range.
int GUV_OpenTextWindow(int index, int x, int y, int width, int height);
// printf into the current Text Window: wraps at the right edge, scrolls at the bottom, echoes to
// the window's log, and lets the windows repaint. At most 4095 bytes per call.
void GUV_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Reads one line typed into the current Text Window into `buffer` (256 bytes), without the
// Enter; empty when the input was ended from outside (window closed, Exit) or no Text Window
// is open.
void GUV_InputText(char* buffer);

// --- Images ---------------------------------------------------------------------------------------

// --- Pixels, colours and drawing ------------------------------------------------------------------

// --- Input Box and Button Box ---------------------------------------------------------------------
