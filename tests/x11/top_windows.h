// The program's top-level windows as the X server sees them: found by the start of their
// name, and their client areas worked out from the size they were made for.
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

namespace x11test {

struct Area {
  int x = 0, y = 0, width = 0, height = 0;
  Window window = 0;  // for a window found on the screen
};

struct Point {
  int x = 0, y = 0;
};

// The WM_NAME of a window as its bytes, whatever its type (the backend writes UTF8_STRING).
std::string NameOf(Display* d, Window window);

// The screen area of the mapped top-level window whose name begins with `prefix`. With no
// window manager a top-level window is a child of the root, where its position is the screen's.
std::optional<Area> MappedWindow(Display* d, const std::string& prefix);

// The viewable window whose name begins with `prefix` anywhere below the root, also in a
// window manager's frame, with its place on the screen.
std::optional<Area> FindClient(Display* d, const std::string& prefix);

// The mapped top-level windows, bottom to top.
std::vector<Window> MappedStack(Display* d);

// The frame and caption of a window, from its outer size and the client size it was made for:
// the frame is as wide on every side, the caption above the client area.
struct Client {
  Area area;
  bool plausible = false;
};
Client ClientOf(const Area& outer, int clientWidth, int clientHeight);

}  // namespace x11test
