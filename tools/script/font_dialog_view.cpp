/*
 * Copies what the first visible font chooser shows into a view, which is then searched for control
 * areas. The view is a snapshot, so take a new one after the chooser may have moved.
 */
#include "tools/script/font_dialog_view.h"

bool FrontFontDialog(FontDialogView* view) {
  for (const platform::inspect::WindowInfo& window : platform::inspect::TopLevelWindows()) {
    if (!window.visible || window.className != platform::kFontDialogClass) continue;
    if (!platform::ShownByFontDialog(window.hwnd, &view->shown)) continue;
    view->window = window;
    // A reused view would otherwise keep the previous controls.
    view->controls.clear();
    for (const platform::inspect::WindowInfo& child : platform::inspect::Children(window.hwnd))
      view->controls.push_back({child.id, child.client});
    return true;
  }
  return false;
}

bool ControlArea(const FontDialogView& view, int id, platform::RECT* area) {
  for (const auto& [controlId, rect] : view.controls) {
    if (controlId != id) continue;
    *area = rect;
    return true;
  }
  return false;
}
