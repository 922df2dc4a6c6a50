// The display a benchmark draws on, chosen on its command line: the headless backend, or with
// --x11 the X server named by DISPLAY. Every present on the way to it is counted, so that a
// benchmark can report how often its output reached the display and wait for the last of it.
#pragma once

#include <chrono>

// Installs the chosen backend and registers the framework's window classes; takes --x11 out
// of the arguments. False (with a message) when the X display cannot be opened.
bool InstallBenchDisplay(int* argc, char** argv);

// The presents so far, of every window.
long PresentsSoFar();

// Waits until the output drawn before the call is on the display: until no present has come
// for longer than the presenter keeps a damaged window waiting. The end of the last present,
// or the time of the call when none came, is when the output was all on the display.
std::chrono::steady_clock::time_point WaitForLastPresent();
