// The table of window names.
#include "tools/script/windows.h"

#include <string>
#include <string_view>
#include <vector>

#include "guvkit.h"
#include "imagewindow/image_slots.h"
#include "platform/text/codepage.h"
#include "platform/window/inspect.h"
#include "textwindow/text_window.h"
#include "tools/script/front_dialog.h"
#include "tools/script/quoted.h"

namespace {

struct WindowName {
  std::string_view name;
  int numbers;                         // 0, or followed by a number below it: `text 0`
  platform::HWND (*find)(int number);  // null when not there
};

platform::HWND MainWindow(int) {
  return FindMainWindow(nullptr);
}

// The frontmost dialog: a message box stands in front of the dialog that asked it.
platform::HWND DialogInFront(int) {
  return FrontDialog();
}

platform::HWND ImageWindow(int slot) {
  return InUseSlotWindow(slot);
}

// The innermost open popup menu's window: popups are the top-level windows in front.
platform::HWND OpenMenu(int) {
  const auto menus = platform::inspect::OpenPopupMenus();
  if (menus.empty() || menus.back().empty()) return nullptr;
  const platform::RECT item = menus.back().front().rect;
  for (const auto& window : platform::inspect::TopLevelWindows()) {
    if (window.visible && window.rect.left <= item.left && window.rect.top <= item.top &&
        window.rect.right >= item.right && window.rect.bottom >= item.bottom) {
      return window.hwnd;
    }
  }
  return nullptr;
}

// Text Window N, by its class and title "TextWindow N".
platform::HWND TextWindowNumbered(int number) {
  const std::u16string title = platform::Utf8ToUtf16("TextWindow " + std::to_string(number));
  for (const auto& window : platform::inspect::TopLevelWindows()) {
    if (window.className == u"guv_twi" && window.title == title) return window.hwnd;
  }
  return nullptr;
}

// A box by its class: the box's own variables belong to the worker, which may be writing them.
platform::HWND WindowOfClass(std::u16string_view className) {
  for (const auto& window : platform::inspect::TopLevelWindows()) {
    if (window.className == className) return window.hwnd;
  }
  return nullptr;
}

platform::HWND InputBoxWindow(int) {
  return WindowOfClass(u"guv_ib");
}

platform::HWND ButtonBoxWindow(int) {
  return WindowOfClass(u"guv_bb");
}

const std::vector<WindowName>& Names() {
  static const std::vector<WindowName> names = {
      {"main", 0, MainWindow},
      {"dialog", 0, DialogInFront},
      {"menu", 0, OpenMenu},
      {"text", kTextWindowCount, TextWindowNumbered},
      {"image", kImageSlotCount, ImageWindow},
      {"inputbox", 0, InputBoxWindow},
      {"buttonbox", 0, ButtonBoxWindow},
  };
  return names;
}

}  // namespace

// Found by its class, through the inspection interface only: the runner never reads the
// program's own variables while the UI thread may be writing them.
platform::HWND FindMainWindow(platform::inspect::WindowInfo* info) {
  for (const auto& window : platform::inspect::TopLevelWindows()) {
    if (window.className.starts_with(u"guvkit_mw")) {
      if (info != nullptr) *info = window;
      return window.hwnd;
    }
  }
  return nullptr;
}

NamedWindow NameWindow(const Args& args, std::size_t at) {
  NamedWindow named;
  if (at >= args.size()) {
    named.error = "a window name is missing";
    return named;
  }
  const std::string& name = args[at];
  for (const WindowName& row : Names()) {
    if (row.name != name) continue;
    const bool numbered = row.numbers > 0;
    int number = 0;
    if (numbered && (at + 1 >= args.size() || !ParseInt(args[at + 1], &number))) {
      named.error = "window " + Quoted(name) + " needs a number";
      return named;
    }
    named.window = numbered && (number < 0 || number >= row.numbers) ? nullptr : row.find(number);
    named.next = at + (numbered ? 2 : 1);
    if (named.window == nullptr) {
      named.error = "window not found: " + name + (numbered ? " " + args[at + 1] : "");
    }
    return named;
  }
  named.error = "unknown window name: " + Quoted(name);
  return named;
}

std::string NameOf(platform::HWND window) {
  for (const WindowName& row : Names()) {
    if (row.numbers == 0 && row.find(0) == window) return std::string(row.name);
    for (int number = 0; number < row.numbers; ++number) {
      if (row.find(number) == window) return std::string(row.name) + " " + std::to_string(number);
    }
  }
  platform::inspect::WindowInfo info;
  platform::inspect::Describe(window, &info);
  return "the window " + Quoted(platform::Utf16ToUtf8(info.title));
}
