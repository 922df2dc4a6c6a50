// A test with one plain top-level window of the default window procedure, on the headless
// backend: for the helpers that work on any window's text.
#pragma once

#include <gtest/gtest.h>

#include "platform/backend/headless/headless.h"
#include "platform/window/platform_host.h"
#include "platform/window/window.h"

class PlainWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!platform::HasBackend())
      platform::InstallBackend(platform::CreateHeadlessBackend(), platform::PlatformHost());
    platform::WNDCLASSEX wc{};
    wc.lpfnWndProc = platform::DefWindowProc;
    wc.lpszClassName = u"plain_window_test";
    platform::RegisterClassEx(&wc);
    window_ = platform::CreateWindowEx(0, u"plain_window_test", u"", platform::WS_CAPTION, 0, 0,
                                       240, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window_, nullptr);
  }
  void TearDown() override { platform::DestroyWindow(window_); }

  platform::HWND window_ = nullptr;
};
