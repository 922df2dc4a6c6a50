// Drag and drop: the accepting flag, the drop records behind HDROP and their delivery.
#include "platform/dragdrop/dragdrop.h"

#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/dragdrop/drop_delivery.h"
#include "platform/rect.h"
#include "platform/text/codepage.h"
#include "platform/window/inspect.h"
#include "platform/window/window.h"
#include "platform/window/window_state.h"

namespace platform {

// Turns a list of dropped paths into a record that the receiving window queries through a handle.
// DeliverDroppedFiles filters the paths, picks the window, stores the record in a shared registry
// and posts its handle with WM_DROPFILES. The handle is the record's own address, but the query
// calls look it up in the registry under its lock before reading anything through it. The record
// lives until DragFinish erases it.
struct HDROP__ {
  std::vector<std::u16string> paths;
  POINT point;  // client coordinates of the receiver
  bool inClient = false;
};

namespace {

constexpr UINT kCountQuery = 0xFFFFFFFF;

struct DropRegistry {
  std::mutex lock;
  std::unordered_map<HDROP, std::unique_ptr<HDROP__>> drops;
};

DropRegistry& Drops() {
  // Allocated once and never deleted, so the registry stays usable while other statics are
  // destroyed at exit.
  static auto* registry = new DropRegistry;
  return *registry;
}

// The window of `top`'s tree under `point` that takes files, or null.
wm::Window* AcceptingWindow(wm::Window* top, POINT point) {
  wm::Window* under = wm::Find(WindowFromPoint(point));
  // When the point hits nothing or another top-level window's tree, the search starts at `top`
  // itself, so the drop stays within the window it was reported for.
  if (!under || wm::TopLevelOf(under) != top) under = top;
  for (wm::Window* w = under; w; w = wm::ParentOf(w)) {
    if (w->acceptFiles) return w;
  }
  return nullptr;
}

std::vector<std::u16string> KeptPaths(const std::vector<std::string>& paths) {
  std::vector<std::u16string> kept;
  for (const std::string& path : paths) {
    std::u16string name = Utf8ToUtf16(path);
    // Converting back must reproduce the same bytes, which exposes any path the conversion
    // altered. An empty path would pass that test, so it is excluded separately.
    if (!path.empty() && Utf16ToUtf8(name) == path) kept.push_back(std::move(name));
  }
  return kept;
}

}  // namespace

void DragAcceptFiles(HWND hwnd, BOOL accept) {
  // DeliverDroppedFiles reads the flag under this same lock.
  std::lock_guard lock(wm::WindowLock());
  if (wm::Window* w = wm::Find(hwnd)) w->acceptFiles = accept != 0;
}

void DeliverDroppedFiles(HWND window, POINT point, const std::vector<std::string>& paths) {
  auto drop = std::make_unique<HDROP__>();
  drop->paths = KeptPaths(paths);
  if (drop->paths.empty()) return;
  HWND target = nullptr;
  {
    std::lock_guard lock(wm::WindowLock());
    wm::Window* top = wm::Find(window);
    wm::Window* w = top ? AcceptingWindow(top, point) : nullptr;
    if (!w) return;
    const RECT client = wm::ClientScreenRect(w);
    // May be negative or beyond the client size: a drop at x = 95 on a client area starting at 100
    // gives -5, with inClient false.
    drop->point = POINT{point.x - client.left, point.y - client.top};
    drop->inClient = Contains(client, point);
    target = w->handle;
  }
  // Taken before the move below empties `drop`.
  HDROP handle = drop.get();
  {
    DropRegistry& registry = Drops();
    std::lock_guard guard(registry.lock);
    // Registered before posting, because the receiver may query the handle as soon as the message
    // arrives. If posting fails nobody will finish the drop, so it is freed here.
    registry.drops.emplace(handle, std::move(drop));
  }
  if (!PostMessage(target, WM_DROPFILES, reinterpret_cast<WPARAM>(handle), 0)) DragFinish(handle);
}

UINT DragQueryFile(HDROP drop, UINT index, WCHAR* buffer, UINT size) {
  DropRegistry& registry = Drops();
  std::lock_guard guard(registry.lock);
  auto it = registry.drops.find(drop);
  if (it == registry.drops.end()) return 0;
  const std::vector<std::u16string>& paths = it->second->paths;
  if (index == kCountQuery) return static_cast<UINT>(paths.size());
  if (index >= paths.size()) return 0;
  const std::u16string& path = paths[index];
  if (!buffer) return static_cast<UINT>(path.size());
  if (size == 0) return 0;
  // One unit is kept for the zero: a 10-unit path with `size` 5 copies 4 units and returns 4. The
  // zero `size` exit above keeps `size` - 1 from wrapping.
  const std::size_t units = path.size() < size - 1 ? path.size() : size - 1;
  path.copy(buffer, units);
  buffer[units] = 0;
  return static_cast<UINT>(units);
}

BOOL DragQueryPoint(HDROP drop, POINT* point) {
  DropRegistry& registry = Drops();
  std::lock_guard guard(registry.lock);
  auto it = registry.drops.find(drop);
  if (it == registry.drops.end() || !point) return FALSE;
  *point = it->second->point;
  // The point is written even when this returns FALSE for a drop outside the client area.
  return it->second->inClient ? TRUE : FALSE;
}

void DragFinish(HDROP drop) {
  DropRegistry& registry = Drops();
  std::lock_guard guard(registry.lock);
  // Erasing an unknown or already finished handle does nothing.
  registry.drops.erase(drop);
}

int inspect::UnfinishedDrops() {
  DropRegistry& registry = Drops();
  std::lock_guard guard(registry.lock);
  // Counts drops still waiting in a queue as well as those received but not finished.
  return static_cast<int>(registry.drops.size());
}

}  // namespace platform
