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

// --- Images ---------------------------------------------------------------------------------------

// --- Pixels, colours and drawing ------------------------------------------------------------------

// --- Input Box and Button Box ---------------------------------------------------------------------
