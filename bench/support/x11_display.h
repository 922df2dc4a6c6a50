// The X server named by DISPLAY as a backend; null when it cannot be opened or the build has
// no X11 backend.
#pragma once

#include <memory>

#include "platform/backend/backend.h"

std::unique_ptr<platform::Backend> OpenX11Display();
