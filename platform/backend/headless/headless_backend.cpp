// The in-memory screen: it only reports its size; the surfaces are the picture.
#include "platform/backend/headless/headless.h"

namespace platform {
namespace {

class HeadlessBackend final : public Backend {
 public:
  HeadlessBackend(int width, int height) : size_{width, height} {}

  // Nothing happens outside the process, so the backend itself never reports.
  void Start(BackendHost&) override {}
  SIZE ScreenSize() override { return size_; }
  RECT WorkArea() override { return {0, 0, size_.cx, size_.cy}; }
  int ScreenDepth() override { return 32; }
  void CreateSurface(HWND, SurfaceKind, const RECT&) override {}
  void DestroySurface(HWND) override {}
  void MoveSurface(HWND, const RECT&) override {}
  void ShowSurface(HWND, bool) override {}
  void RaiseSurface(HWND) override {}
  void Present(HWND, const PixelView&, const RECT&) override {}

 private:
  SIZE size_;
};

}  // namespace

std::unique_ptr<Backend> CreateHeadlessBackend(int width, int height) {
  return std::make_unique<HeadlessBackend>(width, height);
}

}  // namespace platform
