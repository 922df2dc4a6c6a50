// What the two boxes' windows have in common: the framed top-level window sized from its
// client area and owned by the Main Window, numbered item texts, and the messages both
// procedures answer alike (snapping, the frame's one-entry menu, closing).
#pragma once

#include <optional>

#include "core/ansi_text.h"
#include "platform/types.h"

platform::HWND CreateBoxWindow(const platform::WCHAR* className, const platform::WCHAR* caption,
                               int x, int y, int clientWidth, int clientHeight);
// Resizes the box so that its client area is width x height; its WM_SIZE lays it out.
void ResizeBoxClient(platform::HWND box, int clientWidth, int clientHeight);
// `format` with `number` (an item's first title) as window text.
void NumberedText(const char* format, int number, platform::WCHAR (&wide)[kTextUnits]);

struct BoxFrame {
  void (*close)();
  int destroyCommand;
  const char* destroyText;
};
// The answer to a message both boxes treat alike, or nothing for the box's own procedure.
std::optional<platform::LRESULT> BoxFrameMessage(const BoxFrame& frame, platform::HWND window,
                                                 platform::UINT message, platform::LPARAM lParam);
