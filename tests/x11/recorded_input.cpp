// Recording fakes of platform::input, linked into the X11 test program instead of the window
// layer.
#include "tests/x11/recorded_input.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <utility>

#include "platform/text/codepage.h"
#include "platform/window/input.h"

namespace {

std::mutex mutex;
std::condition_variable recorded;
std::vector<std::string> calls;

void Record(std::string call) {
  {
    std::lock_guard lock(mutex);
    calls.push_back(std::move(call));
  }
  recorded.notify_all();
}

std::string Position(int x, int y) {
  return " " + std::to_string(x) + " " + std::to_string(y);
}

// Control characters as \xNN so that failures print readably.
std::string Quoted(const std::u16string& text) {
  std::string out = " '";
  for (char c : platform::Utf16ToUtf8(text)) {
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

const char* ButtonName(platform::input::Button b) {
  switch (b) {
    case platform::input::Button::kLeft:
      return "left";
    case platform::input::Button::kRight:
      return "right";
    case platform::input::Button::kMiddle:
      return "middle";
  }
  return "?";
}

}  // namespace

namespace platform::input {

void PointerMoved(int x, int y) {
  Record("move" + Position(x, y));
}

void ButtonChanged(Button button, bool down, int x, int y) {
  Record(std::string("button ") + ButtonName(button) + (down ? " down" : " up") + Position(x, y));
}

void WheelTurned(int delta, int x, int y) {
  Record("wheel " + std::to_string(delta) + Position(x, y));
}

void KeyChanged(int vk, bool down, const std::u16string& text) {
  Record("key " + std::to_string(vk) + (down ? " down" : " up") +
         (text.empty() ? "" : Quoted(text)));
}

void CloseRequested(HWND window) {
  Record("close " + std::to_string(reinterpret_cast<std::uintptr_t>(window)));
}

}  // namespace platform::input

namespace x11test {

std::vector<std::string> TakeRecordedInput(std::size_t count) {
  using namespace std::chrono_literals;
  std::unique_lock lock(mutex);
  recorded.wait_for(lock, 5s, [&] { return calls.size() >= count; });
  // Anything past the expected calls would be a fault too; give it a moment to show.
  recorded.wait_for(lock, 100ms, [&] { return calls.size() > count; });
  return std::exchange(calls, {});
}

std::vector<std::string> TakeRecordedInputThrough(const std::string& last) {
  using namespace std::chrono_literals;
  std::unique_lock lock(mutex);
  recorded.wait_for(lock, 5s, [&] { return !calls.empty() && calls.back() == last; });
  return std::exchange(calls, {});
}

void ForgetRecordedInput() {
  std::lock_guard lock(mutex);
  calls.clear();
}

}  // namespace x11test
