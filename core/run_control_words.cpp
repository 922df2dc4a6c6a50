// The run-control words (guvkit.h): shared by the UI thread, the worker and the user program.
#include <atomic>

#include "guvkit.h"

std::atomic<int> StartRequested{0};
std::atomic<int> Running{0};
std::atomic<int> StopRequested{0};
std::atomic<int> ExitState{0};
