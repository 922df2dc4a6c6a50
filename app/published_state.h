// A copy of the program's state for other threads (the script runner's `state`): AppState
// belongs to the worker, which publishes the copy each time it comes to rest between passes of
// the control loop and when it leaves the program.
#pragma once

#include "app/app_state.h"

void PublishAppState();
AppState PublishedAppState();
