// Shared set-up of the Image Window tests: the window class, a message pump, and a fixture
// that frees every slot afterwards and resets the current image and selection stack.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "guvkit.h"
#include "platform/types.h"

// Registers "guv_iw" as the runtime does at start-up (once per process).
void RegisterImageWindowClass();
// Dispatches every message waiting for this thread.
void PumpTestMessages();
// The window's title, as ANSI (ASCII in these tests).
std::string WindowTitle(platform::HWND window);
// The colour (0x00RRGGBB) the window's client area shows at (x, y).
std::uint32_t ClientPixel(platform::HWND window, int x, int y);

class ImageWindows : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};
