// The presenter: shows damaged window surfaces on the display, at most once a display frame.
//
// Drawing onto a surface, from any thread and through any device context, tells the presenter
// (the graphics layer's damage listener). A surface not presented for a frame is presented at
// once; one presented less than a frame ago waits for the rest of its frame. So output drawn many
// times a frame costs one present, and the last picture reaches the display within a frame even
// when the drawing thread then computes without coming back to its queue. The damaged pixels are
// copied under the window lock and the surface's lock and handed to the backend after both are
// released, so drawing never waits for the display and a window cannot go away mid-copy.
#include <algorithm>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/gdi/surface.h"
#include "platform/window/platform_host.h"
#include "platform/window/window_state.h"

namespace platform::wm {
namespace {

constexpr std::chrono::milliseconds kFrame{kDisplayFrameMs};

// A surface the presenter knows: when it was last presented and whether it waits for a present.
struct PresentState {
  Clock::time_point last;
  bool requested = false;
};

// The damaged part of one surface, copied out of it.
struct Staged {
  HWND window = nullptr;
  RECT damage{};
  std::vector<std::uint32_t> pixels;  // surface-sized; only `damage` is filled in
  int width = 0;
  int height = 0;
};

// Copies the damage of the top-level window whose surface is `surface`; false when no window
// has it (any more) or nothing is damaged.
bool Stage(HBITMAP surface, Staged* staged) {
  std::lock_guard lock(WindowLock());
  const auto& windows = AllWindows();
  const auto it = std::find_if(windows.begin(), windows.end(),
                               [&](const auto& entry) { return entry.second->surface == surface; });
  if (it == windows.end()) return false;
  staged->window = it->second->handle;
  TakeSurfaceDamage(surface, [&](const PixelView& view, const RECT& damage) {
    staged->damage = damage;
    staged->width = view.width;
    staged->height = view.height;
    if (IsEmpty(damage)) return;
    staged->pixels.resize(static_cast<std::size_t>(view.width) * view.height);
    for (LONG y = damage.top; y < damage.bottom; ++y)
      std::copy(view.pixels + static_cast<std::ptrdiff_t>(y) * view.stride + damage.left,
                view.pixels + static_cast<std::ptrdiff_t>(y) * view.stride + damage.right,
                staged->pixels.begin() + static_cast<std::ptrdiff_t>(y) * view.width + damage.left);
  });
  return !IsEmpty(staged->damage);
}

class Presenter {
 public:
  Presenter() {
    std::thread([this] { Run(); }).detach();
  }

  void Request(HBITMAP surface) {
    std::lock_guard<std::mutex> lock(mutex_);
    PresentState& state = surfaces_[surface];
    if (state.requested) return;
    state.requested = true;
    wake_.notify_one();
  }

 private:
  [[noreturn]] void Run() {
    Staged staged;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      const Clock::time_point now = Clock::now();
      const std::vector<HBITMAP> due = TakeDue(now);
      if (!due.empty()) {
        lock.unlock();
        for (HBITMAP surface : due) {
          if (!Stage(surface, &staged)) continue;
          const PixelView view{staged.pixels.data(), staged.width, staged.height, staged.width};
          CurrentBackend().Present(staged.window, view, staged.damage);
        }
        lock.lock();
        continue;
      }
      const Clock::time_point next = NextDue();
      if (next == Clock::time_point::max()) {
        wake_.wait(lock);
      } else {
        wake_.wait_until(lock, next);
      }
    }
  }

  // The requested surfaces whose frame has passed, marked presented now. Surfaces that wait for
  // nothing and whose frame is over are forgotten: they are as good as new.
  std::vector<HBITMAP> TakeDue(Clock::time_point now) {
    std::vector<HBITMAP> due;
    for (auto it = surfaces_.begin(); it != surfaces_.end();) {
      PresentState& state = it->second;
      const bool frameOver = state.last + kFrame <= now;
      if (state.requested && frameOver) {
        state.requested = false;
        state.last = now;
        due.push_back(it->first);
      } else if (!state.requested && frameOver) {
        it = surfaces_.erase(it);
        continue;
      }
      ++it;
    }
    return due;
  }

  Clock::time_point NextDue() const {
    Clock::time_point next = Clock::time_point::max();
    for (const auto& [surface, state] : surfaces_)
      if (state.requested) next = std::min(next, state.last + kFrame);
    return next;
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::unordered_map<HBITMAP, PresentState> surfaces_;
};

Presenter& ThePresenter() {
  // Never destroyed: its thread serves windows of any thread until the process ends.
  static auto* presenter = new Presenter;
  return *presenter;
}

void OnSurfaceDamaged(HBITMAP surface) {
  ThePresenter().Request(surface);
}

}  // namespace

void StartPresenting() {
  static const bool started = [] {
    SetSurfaceDamageListener(OnSurfaceDamaged);
    return true;
  }();
  (void)started;
}

}  // namespace platform::wm
