// What the platform's modal dialogs (message boxes, file, colour and font dialogs) share:
// their class, a captioned popup centred on the screen above every other window, its controls
// in the GUI font, the owner disabled while it runs, the modal loop, and what it shows
// published for inspection.
#pragma once

#include <functional>
#include <map>
#include <mutex>

#include "platform/window/window.h"

namespace platform {

// Registers the dialog class `className` (arrow cursor, button-face background) the first time
// it is asked for.
void RegisterDialogClass(const WCHAR* className, WNDPROC procedure);
HWND CreateCentredDialog(const WCHAR* className, const WCHAR* caption, int clientWidth,
                         int clientHeight);
HWND DialogChild(HWND dialog, const WCHAR* className, const WCHAR* text, DWORD style, RECT r,
                 int id);
// The dialog itself or one of its controls.
bool IsInDialog(HWND hwnd, HWND dialog);
// The modal loop: the thread's messages until `result` is set or the dialog is gone, the
// dialog's own through its keys (Tab, Enter for IDOK, Esc for IDCANCEL). `intercept`, when
// given, sees each message first and returns true for one it has handled itself.
void RunDialogLoop(HWND dialog, const int& result,
                   const std::function<bool(const MSG&)>& intercept = {});

// Disables the owner (when it is an enabled window) for the life of the dialog.
class DisabledOwner {
 public:
  explicit DisabledOwner(HWND owner);
  ~DisabledOwner();
  DisabledOwner(const DisabledOwner&) = delete;
  DisabledOwner& operator=(const DisabledOwner&) = delete;

 private:
  HWND owner_;
};

// What open dialogs of one kind show, by window, for the inspection interface.
template <typename Shown>
class ShownByDialogs {
 public:
  void Publish(HWND dialog, Shown shown) {
    std::lock_guard guard(lock_);
    shown_[dialog] = std::move(shown);
  }
  void Forget(HWND dialog) {
    std::lock_guard guard(lock_);
    shown_.erase(dialog);
  }
  bool Read(HWND dialog, Shown* shown) const {
    std::lock_guard guard(lock_);
    auto it = shown_.find(dialog);
    if (it == shown_.end()) return false;
    *shown = it->second;
    return true;
  }

 private:
  mutable std::mutex lock_;
  std::map<HWND, Shown> shown_;
};

}  // namespace platform
