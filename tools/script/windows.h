// Naming windows in scripts: `main`, `dialog`, `menu`, and (as their subsystems add rows to
// the table in windows.cpp) `text N`, `image N`, `inputbox`, `buttonbox`.
#pragma once

#include <cstddef>
#include <string>

#include "platform/types.h"
#include "platform/window/inspect.h"
#include "tools/script/command.h"

// Reads a window name from args[*next] on (one word, or two for the numbered kinds) and
// advances *next past it. False, with `error` set, for an unknown name or a window that is not
// there.
bool NameWindow(const Args& args, std::size_t* next, platform::HWND* window, std::string* error);

// The Main Window (and its description when `info` is given), or null.
platform::HWND FindMainWindow(platform::inspect::WindowInfo* info);
