// The process's one backend.
#include "platform/backend/backend.h"

#include <atomic>

#include "platform/backend/headless/headless.h"
#include "platform/gdi/surface.h"
#include "platform/system/thread_rules.h"
#include "platform/window/window_state.h"

namespace platform {
namespace {

std::atomic<Backend*> installed{nullptr};

}  // namespace

void InstallBackend(std::unique_ptr<Backend> backend) {
  // Kept for the life of the process: windows of any thread may still call it during exit.
  Backend* expected = nullptr;
  Backend* fresh = backend.release();
  if (!installed.compare_exchange_strong(expected, fresh)) {
    delete fresh;
    return;
  }
  SIZE screen = fresh->ScreenSize();
  SetScreenSize(screen.cx, screen.cy);
}

void InstallDefaultBackend() {
  InstallBackend(CreateHeadlessBackend());
}

Backend& CurrentBackend() {
  THREAD_RULE(!wm::WindowLock().HeldByThisThread(), "the backend is not called under WindowLock()");
  if (!installed.load()) InstallDefaultBackend();
  return *installed.load();
}

bool HasBackend() {
  return installed.load() != nullptr;
}

}  // namespace platform
