// The font chooser in front, as the runner sees it: what it shows and where its controls are.
#pragma once

#include <utility>
#include <vector>

#include "platform/dialog/font_dialog.h"
#include "platform/window/inspect.h"

struct FontDialogView {
  platform::inspect::WindowInfo window;
  platform::FontDialogShown shown;
  // Each control's id and its client area in screen coordinates.
  std::vector<std::pair<int, platform::RECT>> controls;
};

// False while no font chooser is shown.
bool FrontFontDialog(FontDialogView* view);
// The client area of the control with `id`; false when the chooser has none.
bool ControlArea(const FontDialogView& view, int id, platform::RECT* area);
