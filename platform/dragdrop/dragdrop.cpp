#include "platform/dragdrop/dragdrop.h"

#include "platform/window/window_state.h"

namespace platform {

void DragAcceptFiles(HWND hwnd, BOOL accept) {
  std::lock_guard lock(wm::WindowLock());
  if (wm::Window* w = wm::Find(hwnd)) w->acceptFiles = accept != 0;
}

}  // namespace platform
