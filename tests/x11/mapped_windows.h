// The program's top-level windows as another client sees them on a server without a window
// manager, where they are children of the root and their positions are the screen's.
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

namespace x11test {

struct Area {
  int x = 0, y = 0, width = 0, height = 0;
  Window window = 0;
};

// The WM_NAME of a window as its bytes (ASCII titles are the same in every encoding).
std::string NameOf(Display* d, Window window);

// The mapped top-level window whose name begins with `prefix`, with its screen area.
std::optional<Area> MappedWindow(Display* d, const std::string& prefix);

// The same, waiting for it within a program's start-up time.
std::optional<Area> AwaitMappedWindow(Display* d, const std::string& prefix);

// The mapped top-level windows, bottom to top.
std::vector<Window> MappedStack(Display* d);

}  // namespace x11test
