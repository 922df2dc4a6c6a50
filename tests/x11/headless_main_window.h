// The Main Window as the GUI program's script runner draws it on the headless backend: the
// picture the X11 tests compare the screen with.
#pragma once

#include <string>

#include "tests/support/picture.h"

namespace x11test {

// Runs the script runner (GUVKIT_SCRIPT) on a headless screen of `screen` ("1280x1024") with
// `runtimeDir` as its runtime folder, where the picture is saved and read back from.
Picture HeadlessMainWindow(const std::string& runtimeDir, const std::string& screen);

}  // namespace x11test
