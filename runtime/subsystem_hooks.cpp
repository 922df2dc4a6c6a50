// The runtime core's calls into the other subsystems, in one place.
//
// Each function names what it must call once that subsystem is part of the build; until then
// it does nothing (the class procedures are the default procedure, the conditions are false).
#include "runtime/subsystem_hooks.h"

#include "guvkit.h"
#include "imagewindow/image_slots.h"
#include "imagewindow/image_window.h"
#include "textwindow/line_input.h"
#include "textwindow/point_picking_flag.h"
#include "textwindow/text_log.h"
#include "textwindow/text_window.h"

// Image slots inUse = 0, SelectionStack 0; Text Windows open = 0; custom colours 0;
// LastInputLine empty. The tables start that way; nothing to do until they exist.
void ResetSubsystemTables() {}

// TextX = TextLeft = TextY = 0 (bitmap-font text, imaging).
void ResetTextPosition() {}

// Image Window procedure (imagewindow).
platform::WNDPROC ImageWindowProcedure() {
  return ImageWindowProc;
}
platform::WNDPROC TextWindowProcedure() {
  return TextWindowProc;
}
// Input Box procedure (boxes).
platform::WNDPROC InputBoxProcedure() {
  return platform::DefWindowProc;
}
// Button Box procedure (boxes).
platform::WNDPROC ButtonBoxProcedure() {
  return platform::DefWindowProc;
}

void EndLineInput() {
  CancelLineInput();
}
void CloseLogs() {
  CloseAllLogs();
}

bool LineInputRunning() {
  return LineInputWindow != 0;
}
// PointPickingActive is owned by Text Windows until the point picker takes it over.
bool PointPickingRunning() {
  return PointPickingActive != 0;
}

// True once Text Windows, Image Windows and the boxes are wired (the commands print and read
// in a Text Window).
bool HandCommandsAvailable() {
  return false;
}

// 1026 Paste, 1027 Image Window, 1028 Text Window, 1044 Input Box, 1045 Window Info,
// 1051 Button Box (textwindow, imagewindow, boxes).
void RunHandCommand(int id) {
  (void)id;
}

// ImageSlot[i].window for inUse slots, TextWindowSlot[i].window for open ones, then the
// Input Box and the Button Box windows when open.
void ListSubsystemWindowsForSnapping(std::vector<platform::HWND>* windows) {
  {
    std::lock_guard guard(ImageSlotUseLock());
    for (const ImageSlot& image : ImageSlotTable) {
      if (image.inUse) windows->push_back(image.window);
    }
  }
  TextWindowGuard guard(TextWindowLock());
  for (const TextWindowSlot& slot : TextWindowTable) {
    if (slot.open) windows->push_back(slot.window);
  }
}

// IsDialogMessage(Input Box window, msg), then IsDialogMessage(Button Box window, msg).
bool OfferToDialogBoxes(platform::MSG* msg) {
  (void)msg;
  return false;
}

bool HoldTypedCharacter(const platform::MSG& msg) {
  return msg.message == platform::WM_CHAR && LineInputRingFull() && FindTextWindow(msg.hwnd) >= 0;
}

platform::HWND OpenTextWindow(int index) {
  return TextWindowHandle(index);
}
