/*
 * Finds the visible font chooser and records its contents and control positions, so that commands
 * can read it or press its buttons. FrontFontDialog takes the snapshot, ControlArea searches it by
 * id, and PressFontDialogButton uses both before it uncovers and clicks the button.
 */
#include "tools/script/font_dialog_view.h"

#include "tools/script/inject.h"
#include "tools/script/uncover.h"

bool FrontFontDialog(FontDialogView* view) {
  for (const platform::inspect::WindowInfo& window : platform::inspect::TopLevelWindows()) {
    if (!window.visible || window.className != platform::kFontDialogClass) continue;
    if (!platform::ShownByFontDialog(window.hwnd, &view->shown)) continue;
    view->window = window;
    // The caller may reuse a view, so old controls are dropped first.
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

Outcome PressFontDialogButton(int id) {
  FontDialogView view;
  platform::RECT area;
  // The order matters, as ControlArea reads what FrontFontDialog has just filled in.
  if (!FrontFontDialog(&view) || !ControlArea(view, id, &area))
    return Wrong("window not found: dialog");
  const Outcome reached = Uncover(view.window.hwnd, Centre(area));
  if (reached.status == 0) Click(Centre(area), platform::input::Button::kLeft, false, {});
  return reached;
}
