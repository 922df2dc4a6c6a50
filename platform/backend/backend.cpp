// The process's one backend and the host it reports to.
#include "platform/backend/backend.h"

#include <atomic>
#include <mutex>

namespace platform {
namespace {

std::mutex installing;
std::atomic<BackendHost*> installedHost{nullptr};
// Published last, so that whoever sees a backend also sees its host, which has heard the
// screen's size.
std::atomic<Backend*> installed{nullptr};

}  // namespace

void InstallBackend(std::unique_ptr<Backend> backend, BackendHost& host) {
  std::lock_guard lock(installing);
  if (installed.load()) return;
  installedHost.store(&host);
  host.ScreenSized(backend->ScreenSize());
  backend->Start(host);
  // Kept for the life of the process: windows of any thread may still call it during exit.
  installed.store(backend.release());
}

bool HasBackend() {
  return installed.load() != nullptr;
}

Backend* InstalledBackend() {
  return installed.load();
}

BackendHost* InstalledHost() {
  return installedHost.load();
}

}  // namespace platform
