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

// --- Text Windows ---------------------------------------------------------------------------------

// --- Images ---------------------------------------------------------------------------------------

// --- Pixels, colours and drawing ------------------------------------------------------------------

// --- Input Box and Button Box ---------------------------------------------------------------------
