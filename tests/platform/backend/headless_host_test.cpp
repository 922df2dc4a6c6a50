// Input the script runner injects reaches the installed backend's host, the same entry a
// display's events use; with the platform's own host it would reach the window layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/headless/headless.h"
#include "platform/window/platform_host.h"
#include "platform/window/window.h"
#include "tools/script/inject.h"

namespace {

using platform::MouseButton;

// Turns the host calls a backend makes into short strings, so a test can compare what happened and
// in which order with one list. The clipboard and surface queries leave no entry; those that
// return a value give empty or false answers.
class Recorder final : public platform::BackendHost {
 public:
  std::vector<std::string> calls;
  // Kept apart from calls, because the size arrives during installation and a test that clears
  // calls must not lose it.
  std::vector<platform::SIZE> screens;

  void ScreenSized(platform::SIZE screen) override { screens.push_back(screen); }
  void PointerMoved(int x, int y) override { Add("move", x, y); }
  void ButtonChanged(MouseButton button, bool down, int x, int y) override {
    // Right, middle and further buttons all come out as "other"; just the left one is told apart.
    Add(std::string(button == MouseButton::kLeft ? "left" : "other") + (down ? " down" : " up"), x,
        y);
  }
  void WheelTurned(int delta, int x, int y) override {
    Add("wheel " + std::to_string(delta), x, y);
  }
  void KeyChanged(int vk, bool down, const std::u16string& text) override {
    // Records that text came with the key, not which text: key 65 pressed with u"a" gives "key 65
    // down typed", its release "key 65 up".
    calls.push_back("key " + std::to_string(vk) + (down ? " down" : " up") +
                    (text.empty() ? "" : " typed"));
  }
  void CloseRequested(platform::HWND) override { calls.push_back("close"); }
  void FilesDropped(platform::HWND, platform::POINT, const std::vector<std::string>&) override {
    calls.push_back("drop");
  }
  bool ClipboardRequested(const std::string&, std::vector<platform::BYTE>*) override {
    return false;
  }
  void ClipboardTaken() override {}
  void ClipboardOffered(const std::vector<std::string>&) override {}
  platform::SurfaceRole RoleOf(platform::HWND) override { return {}; }
  std::vector<platform::HWND> StackingOrder() override { return {}; }
  bool AcceptsFiles(platform::HWND, platform::POINT) override { return false; }

 private:
  void Add(const std::string& what, int x, int y) {
    calls.push_back(what + " " + std::to_string(x) + " " + std::to_string(y));
  }
};

Recorder& Recorded() {
  // The static initializer runs once per process, so both tests share one backend and one
  // recorder. The recorder is never deleted, which keeps the host reference handed to
  // InstallBackend valid until the process ends.
  static Recorder* recorder = [] {
    auto* r = new Recorder;
    platform::InstallBackend(platform::CreateHeadlessBackend(640, 480), *r);
    return r;
  }();
  return *recorder;
}

TEST(HeadlessHost, TheInstalledHostHearsTheScreenAndIsWhereInputIsInjected) {
  Recorder& recorder = Recorded();
  // Exactly one report, made while the backend was being installed; this holds whichever test runs
  // first.
  ASSERT_EQ(recorder.screens.size(), 1u);
  EXPECT_EQ(recorder.screens[0].cx, 640);
  EXPECT_EQ(recorder.screens[0].cy, 480);
  EXPECT_EQ(&platform::InjectedInput(), &recorder);
  EXPECT_EQ(platform::CurrentBackend().ScreenSize().cx, 640);  // not replaced by the default
}

TEST(HeadlessHost, ScriptInputArrivesAsADisplayWouldReportIt) {
  Recorder& recorder = Recorded();
  // The recorder is shared, so entries of an earlier test have to go first.
  recorder.calls.clear();
  // The first flag of the last argument holds control here: its press comes before the move and
  // its release after the button is up.
  Click({10, 20}, MouseButton::kLeft, false, {true, false});
  TypeText(u"a");
  const std::string ctrl = std::to_string(platform::VK_CONTROL);
  EXPECT_EQ(recorder.calls,
            (std::vector<std::string>{"key " + ctrl + " down", "move 10 20", "left down 10 20",
                                      "left up 10 20", "key " + ctrl + " up",
                                      "key " + std::to_string('A') + " down typed",
                                      "key " + std::to_string('A') + " up"}));
}

}  // namespace
