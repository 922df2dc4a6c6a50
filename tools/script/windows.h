// Naming windows in scripts: `main`, `dialog`, `menu`, and (as their subsystems add rows to
// the table in windows.cpp) `text N`, `image N`, `inputbox`, `buttonbox`.
#pragma once

#include <cstddef>
#include <string>

#include "platform/types.h"
#include "platform/window/inspect.h"
#include "tools/script/command.h"

struct NamedWindow {
  platform::HWND window = nullptr;  // null for an unknown name or a window that is not there
  std::size_t next = 0;             // the first word after the name
  std::string error;                // why there is no window
};

// Reads a window name from args[at] on: one word, or two for the numbered kinds.
NamedWindow NameWindow(const Args& args, std::size_t at = 0);

// The name a script gives `window` ("main", "image 3"), or its title in quotes when it has none.
std::string NameOf(platform::HWND window);

// The Main Window (and its description when `info` is given), or null.
platform::HWND FindMainWindow(platform::inspect::WindowInfo* info);
