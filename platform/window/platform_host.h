// The platform's own host: what a display reports reaches the window layer's input routing
// (platform/window/input.h), drag and drop and the clipboard's exchange.
//
// Programs install their backend with PlatformHost(); a window made before any backend was
// installed installs the headless one with it.
#pragma once

#include "platform/backend/backend.h"

namespace platform {

BackendHost& PlatformHost();

// The installed backend, installing the headless one with PlatformHost() when there is none.
Backend& CurrentBackend();

// The host of the installed backend (installing the default one first when there is none):
// tests and the script runner feed input here exactly as a display would.
BackendHost& InjectedInput();

}  // namespace platform
