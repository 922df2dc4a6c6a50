// The fake backend of the clipboard tests.
#include "tests/platform/clipboard/fake_backend.h"

#include <memory>

#include "platform/window/platform_host.h"

namespace clipboard_test {
namespace {

// The screen is fixed at 640 by 480 and surface calls do nothing. The clipboard calls work on
// Other() under its lock, so a test must not hold that lock while calling into the clipboard.
class FakeBackend : public platform::Backend {
 public:
  void Start(platform::BackendHost&) override {}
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
  std::vector<std::string> ClipboardFormats() override {
    std::lock_guard guard(Other().lock);
    ++Other().formatQueries;
    std::vector<std::string> names;
    if (Other().hasText) names.push_back("UTF8_STRING");
    // The map yields its names sorted, so "STRING" is listed ahead of "UTF8_STRING" whatever order
    // the test wrote them in.
    for (const auto& [name, bytes] : Other().moreData) names.push_back(name);
    return names;
  }
  bool FetchClipboard(const std::string& format, std::vector<platform::BYTE>* data) override {
    std::lock_guard guard(Other().lock);
    // Counted before the lookup, so a request for a name not on offer counts as well.
    ++Other().fetches;
    // While hasText is set, utf8Text answers this name even if moreData has an entry for it.
    if (Other().hasText && format == "UTF8_STRING") {
      data->assign(Other().utf8Text.begin(), Other().utf8Text.end());
      return true;
    }
    auto it = Other().moreData.find(format);
    if (it == Other().moreData.end()) return false;
    data->assign(it->second.begin(), it->second.end());
    return true;
  }
};

}  // namespace

OtherProgram& Other() {
  // Created on first use, which the language makes safe when several threads arrive together.
  static OtherProgram other;
  return other;
}

void InstallFakeBackend() {
  if (!platform::HasBackend())
    platform::InstallBackend(std::make_unique<FakeBackend>(), platform::PlatformHost());
}

void InstallFreshOtherProgram() {
  InstallFakeBackend();
  std::lock_guard guard(Other().lock);
  // The two counters and utf8Text keep their values, so tests compare counts before and after a
  // step instead of expecting totals.
  Other().offers.clear();
  Other().hasText = false;
  Other().moreData.clear();
}

}  // namespace clipboard_test
