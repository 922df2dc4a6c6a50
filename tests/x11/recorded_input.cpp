// The recording host the X11 tests start their backend with.
#include "tests/x11/recorded_input.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <utility>

#include "platform/text/codepage.h"

namespace {

// Guards all the variables below except the condition variable, which has its own synchronisation.
// The recorder adds to the lists and reads the answers, while the test's functions take the lists
// and set the answers, possibly from another thread.
std::mutex mutex;
std::condition_variable recorded;
std::vector<std::string> calls;
// Kept apart from `calls` so that a placement, focus or stacking report arriving between two
// inputs does not upset the count TakeRecordedInput waits for.
std::vector<std::string> desktopReports;
std::map<platform::HWND, platform::SurfaceRole> roles;
std::vector<platform::HWND> stacking;
bool filesAccepted = false;

void Record(std::string call) {
  {
    std::lock_guard lock(mutex);
    calls.push_back(std::move(call));
  }
  // Notified after the lock is released, so a woken thread need not block on it again. One
  // condition variable serves waits on both lists, hence notify_all: each waiter checks its own
  // condition.
  recorded.notify_all();
}

// The leading space lets callers append this straight to a word: "move" with 3 and 4 becomes "move
// 3 4".
std::string Position(int x, int y) {
  return " " + std::to_string(x) + " " + std::to_string(y);
}

std::string Number(platform::HWND surface) {
  return std::to_string(reinterpret_cast<std::uintptr_t>(surface));
}

std::string On(platform::HWND surface, platform::POINT screen) {
  return " on " + Number(surface) + " at" + Position(screen.x, screen.y);
}

void RecordDesktop(std::string report) {
  {
    std::lock_guard lock(mutex);
    desktopReports.push_back(std::move(report));
  }
  recorded.notify_all();
}

// Control characters as \xNN so that failures print readably.
std::string Quoted(const std::u16string& text) {
  std::string out = " '";
  for (char c : platform::Utf16ToUtf8(text)) {
    // The cast matters where char is signed: bytes of a multi-byte UTF-8 character would be
    // negative there and count as control characters. A carriage return becomes \x0D, while such
    // bytes pass unchanged.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "'";
}

const char* ButtonName(platform::MouseButton b) {
  switch (b) {
    case platform::MouseButton::kLeft:
      return "left";
    case platform::MouseButton::kRight:
      return "right";
    case platform::MouseButton::kMiddle:
      return "middle";
  }
  return "?";
}

std::string Joined(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& word : words) out += " " + word;
  return out;
}

// Turns each event callback into one line of text that tests compare whole, so the wording and
// spacing are part of the contract. A left press at 5,6 on surface 1, at 45,36 on the screen,
// reads "button left down 5 6 on 1 at 45 36". The queries at the end record nothing and answer
// from what the test has set.
class Recorder final : public platform::BackendHost {
 public:
  void ScreenSized(platform::SIZE screen) override {
    Record("screen" + Position(screen.cx, screen.cy));
  }
  void PointerMoved(int x, int y) override { Record("move" + Position(x, y)); }
  void ButtonChanged(platform::MouseButton button, bool down, int x, int y) override {
    Record(std::string("button ") + ButtonName(button) + (down ? " down" : " up") + Position(x, y));
  }
  void WheelTurned(int delta, int x, int y) override {
    Record("wheel " + std::to_string(delta) + Position(x, y));
  }
  void KeyChanged(int vk, bool down, const std::u16string& text) override {
    // The quoted part appears only when the key carries text: "key 65 down 'a'", but "key 65 up"
    // for an empty string.
    Record("key " + std::to_string(vk) + (down ? " down" : " up") +
           (text.empty() ? "" : Quoted(text)));
  }
  void PointerMovedOn(platform::HWND surface, int x, int y, platform::POINT screen) override {
    Record("move" + Position(x, y) + On(surface, screen));
  }
  void ButtonChangedOn(platform::HWND surface, platform::MouseButton button, bool down, int x,
                       int y, platform::POINT screen) override {
    Record(std::string("button ") + ButtonName(button) + (down ? " down" : " up") + Position(x, y) +
           On(surface, screen));
  }
  void WheelTurnedOn(platform::HWND surface, int delta, int x, int y,
                     platform::POINT screen) override {
    Record("wheel " + std::to_string(delta) + Position(x, y) + On(surface, screen));
  }
  void SurfacePlaced(platform::HWND surface, platform::RECT outer) override {
    // The last two numbers are the right and bottom edges, not a size: a 160 x 128 surface at
    // 40,30 ends in "40 30 200 158".
    RecordDesktop("placed " + Number(surface) + Position(outer.left, outer.top) +
                  Position(outer.right, outer.bottom));
  }
  void SurfaceFocused(platform::HWND surface, bool focused) override {
    RecordDesktop("focused " + Number(surface) + (focused ? " in" : " out"));
  }
  void SurfacesStacked(const std::vector<platform::HWND>& frontFirst) override {
    std::string report = "stacked";
    for (platform::HWND surface : frontFirst) report += " " + Number(surface);
    RecordDesktop(report);
  }
  void CloseRequested(platform::HWND window) override {
    Record("close " + std::to_string(reinterpret_cast<std::uintptr_t>(window)));
  }
  void FilesDropped(platform::HWND window, platform::POINT point,
                    const std::vector<std::string>& paths) override {
    Record("drop " + std::to_string(reinterpret_cast<std::uintptr_t>(window)) +
           Position(point.x, point.y) + Joined(paths));
  }
  bool ClipboardRequested(const std::string& name, std::vector<platform::BYTE>*) override {
    Record("clipboard requested " + name);
    // The request is only noted: the output vector stays untouched and the backend is told there
    // is no data.
    return false;
  }
  void ClipboardTaken() override { Record("clipboard taken"); }
  void ClipboardOffered(const std::vector<std::string>& names) override {
    Record("clipboard offered" + Joined(names));
  }
  platform::SurfaceRole RoleOf(platform::HWND window) override {
    std::lock_guard lock(mutex);
    const auto it = roles.find(window);
    // A surface without a set role gets a default one. Using find instead of operator[] keeps the
    // question from adding an entry.
    return it == roles.end() ? platform::SurfaceRole{} : it->second;
  }
  std::vector<platform::HWND> StackingOrder() override {
    std::lock_guard lock(mutex);
    return stacking;
  }
  bool AcceptsFiles(platform::HWND, platform::POINT) override {
    std::lock_guard lock(mutex);
    return filesAccepted;
  }
};

}  // namespace

namespace x11test {

platform::BackendHost& RecordingHost() {
  // Built on the first call and shared by the whole process, as are the lists and answers, so what
  // one test leaves behind is seen by the next unless it is cleared.
  static Recorder recorder;
  return recorder;
}

std::vector<std::string> TakeRecordedInput(std::size_t count) {
  using namespace std::chrono_literals;
  std::unique_lock lock(mutex);
  // A timeout is not reported here: the caller gets whatever has arrived and sees the shortfall
  // when comparing. With a count of 0 this wait ends at once, and the next one checks that nothing
  // comes.
  recorded.wait_for(lock, 5s, [&] { return calls.size() >= count; });
  // Anything past the expected calls would be a fault too; give it a moment to show.
  recorded.wait_for(lock, 100ms, [&] { return calls.size() > count; });
  return std::exchange(calls, {});
}

std::vector<std::string> TakeRecordedInputThrough(const std::string& last) {
  using namespace std::chrono_literals;
  std::unique_lock lock(mutex);
  // Only the newest call is compared, so `last` has to be the final one of its burst. If another
  // follows before this thread looks, the wait runs its full five seconds and still returns
  // everything.
  recorded.wait_for(lock, 5s, [&] { return !calls.empty() && calls.back() == last; });
  return std::exchange(calls, {});
}

void ForgetRecordedInput() {
  std::lock_guard lock(mutex);
  calls.clear();
  // Only the recordings go; roles, stacking order and file acceptance stay until ResetHostAnswers.
  desktopReports.clear();
}

bool DesktopReported(const std::string& report) {
  using namespace std::chrono_literals;
  std::unique_lock lock(mutex);
  // Looks through all the reports held and removes none, so one from an earlier step also
  // satisfies it. Clear the list first when a fresh report is what counts.
  return recorded.wait_for(lock, 5s, [&] {
    return std::find(desktopReports.begin(), desktopReports.end(), report) != desktopReports.end();
  });
}

// Does not wait, unlike the input functions: reports still on their way will be in the next take.
std::vector<std::string> TakeDesktopReports() {
  std::lock_guard lock(mutex);
  return std::exchange(desktopReports, {});
}

void SetSurfaceRole(platform::HWND surface, const platform::SurfaceRole& role) {
  std::lock_guard lock(mutex);
  roles[surface] = role;
}

void SetStackingOrder(const std::vector<platform::HWND>& frontFirst) {
  std::lock_guard lock(mutex);
  // Takes effect when StackingOrder is next asked; nothing is sent to the backend from here.
  stacking = frontFirst;
}

void SetFilesAccepted(bool accepted) {
  std::lock_guard lock(mutex);
  filesAccepted = accepted;
}

// Puts the three answers back to their initial values and leaves the recorded lists alone, the
// counterpart of ForgetRecordedInput.
void ResetHostAnswers() {
  std::lock_guard lock(mutex);
  roles.clear();
  stacking.clear();
  filesAccepted = false;
}

}  // namespace x11test
