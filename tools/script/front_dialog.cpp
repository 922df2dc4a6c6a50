/*
 * Finds the first visible top-level window of a dialog class and clicks its buttons with injected
 * pointer input.
 */
#include "tools/script/front_dialog.h"

#include <string_view>

#include "platform/dialog/colour_dialog.h"
#include "platform/dialog/file_dialog.h"
#include "platform/dialog/font_dialog.h"
#include "platform/dialog/message_box.h"
#include "platform/window/inspect.h"
#include "tools/script/inject.h"
#include "tools/script/uncover.h"

namespace {

constexpr std::u16string_view kDialogClasses[] = {
    platform::kDialogClass, platform::kFileDialogClass, platform::kColourDialogClass,
    platform::kFontDialogClass};

bool IsDialogClass(const std::u16string& name) {
  for (std::u16string_view dialogClass : kDialogClasses) {
    if (name == dialogClass) return true;
  }
  return false;
}

}  // namespace

platform::HWND FrontDialog() {
  for (const auto& window : platform::inspect::TopLevelWindows()) {
    if (window.visible && IsDialogClass(window.className)) return window.hwnd;
  }
  return nullptr;
}

// The result tells only whether the button exists. Whether it was clicked is in `outcome`, which a
// false return leaves untouched.
bool PressDialogButton(platform::HWND dialog, int id, Outcome* outcome) {
  for (const auto& child : platform::inspect::Children(dialog)) {
    // The class is tested too, since a child of another kind may carry the same id.
    if (child.id != id || child.className != u"BUTTON") continue;
    const platform::POINT at = Centre(child.rect);
    *outcome = Uncover(dialog, at);
    // The click goes to a screen point, not to a window, so it must wait until Uncover has
    // succeeded.
    if (outcome->status == 0) Click(at, platform::input::Button::kLeft, false, {});
    return true;
  }
  return false;
}
