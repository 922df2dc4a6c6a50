// A top-level window holding controls, owned and pumped by the test's thread, for the tests of
// the system controls: it records the commands its controls send it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window/window.h"

namespace platform::testing {

struct Command {
  int id;
  WORD code;
  HWND control;
  bool operator==(const Command&) const = default;
};

// Typed text through the input path, one key for each unit.
void TypeText(const std::u16string& text);
void SetClipboardText(const std::u16string& text);

class ControlWindow : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A field 120 x 20 below the previous control, with the client edge the boxes give theirs.
  HWND MakeEdit(DWORD style, int id = 100);
  HWND MakeButton(const WCHAR* title, int id, DWORD style = WS_TABSTOP);
  HWND MakeLabel(const WCHAR* title);

  // Delivers what is queued, the way a message loop without dialog keys does.
  void Pump();
  // The same loop with the dialog keys of the window (IsDialogMessage first).
  void PumpDialog();
  // A left click at a screen point, delivered.
  void Click(int x, int y);

  static std::u16string TextOf(HWND hwnd);
  static POINT ClientOrigin(HWND hwnd);
  // How many pixels of a control show `colour`, as the test window's surface has them.
  int CountColour(HWND control, COLORREF colour) const;

  // Every WM_COMMAND the window received, and those of them that are focus notifications.
  std::vector<Command> Commands() const;
  std::vector<Command> FocusCommands() const;

  HWND window_ = nullptr;

 private:
  HWND Make(const WCHAR* cls, const WCHAR* title, DWORD style, DWORD exStyle, int id, int width);
  int nextTop_ = 4;
};

}  // namespace platform::testing
