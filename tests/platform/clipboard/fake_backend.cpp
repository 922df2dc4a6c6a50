// The fake backend of the clipboard tests.
#include "tests/platform/clipboard/fake_backend.h"

#include <memory>

namespace clipboard_test {
namespace {

class FakeBackend : public platform::Backend {
 public:
  platform::SIZE ScreenSize() override { return {640, 480}; }
  platform::RECT WorkArea() override { return {0, 0, 640, 480}; }
  int ScreenDepth() override { return 32; }
  void CreateSurface(platform::HWND, platform::SurfaceKind, const platform::RECT&) override {}
  void DestroySurface(platform::HWND) override {}
  void MoveSurface(platform::HWND, const platform::RECT&) override {}
  void ShowSurface(platform::HWND, bool) override {}
  void RaiseSurface(platform::HWND) override {}
  void Present(platform::HWND, const platform::PixelView&, const platform::RECT&) override {}

  void OfferClipboard(const std::vector<std::string>& formats) override {
    std::lock_guard guard(Other().lock);
    Other().offers.push_back(formats);
  }
  bool FetchClipboard(const std::string& format, std::vector<platform::BYTE>* data) override {
    std::lock_guard guard(Other().lock);
    ++Other().fetches;
    if (!Other().hasText || format != "UTF8_STRING") return false;
    data->assign(Other().utf8Text.begin(), Other().utf8Text.end());
    return true;
  }
};

}  // namespace

OtherProgram& Other() {
  static OtherProgram other;
  return other;
}

void InstallFakeBackend() {
  if (!platform::HasBackend()) platform::InstallBackend(std::make_unique<FakeBackend>());
}

}  // namespace clipboard_test
