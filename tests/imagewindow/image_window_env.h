// Shared set-up of the Image Window tests: the window class, and a fixture that frees every
// slot afterwards and resets the current image and selection stack.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "guvkit.h"
#include "platform/types.h"

// Registers "guv_iw" with the other framework classes as the runtime does at start-up (once
// per process).
void RegisterImageWindowClass();
// Frees every image slot (on the calling thread, which must own the windows).
void DestroyAllImages();
// The current image and the selection stack back at 0.
void ResetImageSelection();
// The window's title, as ANSI (ASCII in these tests).
std::string WindowTitle(platform::HWND window);
// The colour (0x00RRGGBB) the window's client area shows at (x, y).
std::uint32_t ClientPixel(platform::HWND window, int x, int y);

class ImageWindows : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};
