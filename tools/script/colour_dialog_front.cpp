/*
 * Goes through the top-level windows in the order the layer lists them and picks the first visible
 * one of the colour dialog's class.
 */
#include "tools/script/colour_dialog_front.h"

#include "platform/dialog/colour_dialog.h"
#include "platform/window/inspect.h"

platform::HWND FrontColourDialog() {
  for (const auto& window : platform::inspect::TopLevelWindows()) {
    if (window.visible && window.className == platform::kColourDialogClass) return window.hwnd;
  }
  return nullptr;
}
