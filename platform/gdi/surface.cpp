// Window surfaces: 32-bit top-down bitmaps with a lock and collected damage, and the
// device contexts that draw onto a region of them.
#include "platform/gdi/surface.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/gdi/context.h"
#include "platform/gdi/surface_internal.h"

namespace platform::gdi {
namespace {

// Keeps each window surface as a 32-bit bitmap that also carries a lock and a damage rectangle.
// Damage grows through AddDamage; the first piece added to an empty rectangle calls the listener,
// and TakeSurfaceDamage empties the rectangle again, so the listener hears once per round of
// drawing. Calls given a handle that isn't a surface back out, and those that touch pixels or
// damage do so under the surface's lock.
std::atomic<int> screenWidth{1920};
std::atomic<int> screenHeight{1080};
std::atomic<void (*)(HBITMAP)> damageListener{nullptr};

Bitmap* AsSurface(HBITMAP h) {
  Bitmap* b = AsBitmap(h);
  return b && b->surface ? b : nullptr;
}

PixelView ViewOf(Bitmap& b) {
  // Row 0 exists only when there is a height. The view counts its stride in pixels: a width of 3
  // gives 12 bytes, so 3.
  return PixelView{b.height ? b.Row32(0) : nullptr, b.width, b.height, b.stride / 4};
}

RECT Bounds(const Bitmap& b) {
  return RECT{0, 0, b.width, b.height};
}

}  // namespace

SIZE ScreenSize() {
  return SIZE{screenWidth.load(), screenHeight.load()};
}

void AddDamage(Bitmap& surface, const RECT& rect) {
  if (IsEmpty(rect)) return;
  RECT& damage = surface.surface->damage;
  // Read before the union, which fills the rectangle. The listener runs with the surface's lock
  // held, so it must not call functions here that take that lock.
  const bool first = IsEmpty(damage);
  damage = Union(damage, rect);
  if (auto* listener = damageListener.load(); first && listener) listener(&surface);
}

}  // namespace platform::gdi

namespace platform {

using namespace gdi;

HBITMAP CreateSurfaceBitmap(int width, int height) {
  auto* b = new Bitmap;
  b->width = std::max(width, 0);
  b->height = std::max(height, 0);
  b->stride = b->width * 4;
  b->storage.assign(static_cast<std::size_t>(b->stride) * b->height, 0);
  b->surface = std::make_unique<SurfaceState>();
  return b;
}

void ResizeSurfaceBitmap(HBITMAP surface, int width, int height) {
  Bitmap* b = AsSurface(surface);
  if (!b) return;
  std::lock_guard<std::mutex> lock(b->surface->lock);
  width = std::max(width, 0);
  height = std::max(height, 0);
  std::vector<BYTE> storage(static_cast<std::size_t>(width) * 4 * height, 0);
  const int keptWidth = std::min(width, b->width), keptHeight = std::min(height, b->height);
  for (int y = 0; y < keptHeight; ++y)
    std::memcpy(&storage[static_cast<std::size_t>(y) * width * 4], b->Row(y),
                static_cast<std::size_t>(keptWidth) * 4);
  // Swapped in after the copy, because Row(y) needs the old storage and stride while rows are
  // read.
  b->storage.swap(storage);
  b->width = width;
  b->height = height;
  b->stride = width * 4;
  // Emptied first so that the listener is called even when older damage was still pending.
  b->surface->damage = RECT{};
  AddDamage(*b, Bounds(*b));
}

HDC CreateSurfaceDC(HBITMAP surface, POINT origin, const RECT& clip) {
  Bitmap* b = AsSurface(surface);
  if (!b) return nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  dc->bitmap = b;
  dc->isSurface = true;
  dc->origin = origin;
  dc->surfaceClip = clip;
  return dc;
}

void SetSurfaceDCGeometry(HDC dc, POINT origin, const RECT& clip) {
  if (!dc || !dc->isSurface) return;
  dc->origin = origin;
  dc->surfaceClip = clip;
}

void DamageSurface(HBITMAP surface, const RECT& rect) {
  Bitmap* b = AsSurface(surface);
  if (!b) return;
  std::lock_guard<std::mutex> lock(b->surface->lock);
  AddDamage(*b, Intersect(rect, Bounds(*b)));
}

void SetSurfaceDamageListener(void (*listener)(HBITMAP surface)) {
  damageListener = listener;
}

void TakeSurfaceDamage(HBITMAP surface,
                       const std::function<void(const PixelView&, const RECT& damage)>& use) {
  Bitmap* b = AsSurface(surface);
  if (!b) return;
  SurfaceState& state = *b->surface;
  // Raised before blocking on the lock and lowered once it is held; notify_all wakes threads
  // waiting on the flag.
  state.presenterWaiting = true;
  std::lock_guard<std::mutex> lock(state.lock);
  state.presenterWaiting = false;
  state.presenterWaiting.notify_all();
  const RECT damage = Intersect(b->surface->damage, Bounds(*b));
  b->surface->damage = RECT{};
  use(ViewOf(*b), damage);
}

void ReadSurface(HBITMAP surface, const std::function<void(const PixelView&)>& use) {
  Bitmap* b = AsSurface(surface);
  if (!b) return;
  std::lock_guard<std::mutex> lock(b->surface->lock);
  use(ViewOf(*b));
}

void SetScreenSize(int width, int height) {
  screenWidth = width;
  screenHeight = height;
}

}  // namespace platform
