// The headless backend: an in-memory screen for tests and the script runner.
//
// It presents nothing (the surfaces themselves are the picture; see platform/window/inspect.h
// for capture) and reports a fixed screen. Input comes from whoever injects it: tests and the
// script runner call the installed host (InjectedInput, platform/window/platform_host.h), which is
// the path a real display's events take.
#pragma once

#include <memory>

#include "platform/backend/backend.h"

namespace platform {

// Screen of width x height pixels, 32 bits per pixel; the work area is the whole screen.
std::unique_ptr<Backend> CreateHeadlessBackend(int width = 1920, int height = 1080);

}  // namespace platform
