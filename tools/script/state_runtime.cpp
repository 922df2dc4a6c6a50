// The runtime core's part of the state: the run-control words, the instance, the status
// line, the Main Window, the visible top-level windows, the open popup menus, and whether
// the program has ended. Windows are read through the inspection interface; the program's
// own variables only where they are atomic.
#include <algorithm>

#include "guvkit.h"
#include "platform/text/codepage.h"
#include "platform/window/inspect.h"
#include "runtime/main_window.h"
#include "tools/script/menus.h"
#include "tools/script/program.h"
#include "tools/script/state.h"
#include "tools/script/windows.h"

namespace {

// The status line's text without the blanks that centre it.
std::string Trimmed(const std::u16string& text) {
  const std::size_t first = text.find_first_not_of(u' ');
  if (first == std::u16string::npos) return {};
  const std::size_t last = text.find_last_not_of(u' ');
  return platform::Utf16ToUtf8(text.substr(first, last - first + 1));
}

bool DescribeMain(platform::inspect::WindowInfo* info) {
  return FindMainWindow(info) != nullptr;
}

// The instance number is the last character of the Main Window's class, "guvkit_mw%d".
Json Instance() {
  platform::inspect::WindowInfo main;
  if (!DescribeMain(&main) || main.className.empty()) return Json();
  return Json(static_cast<int>(main.className.back() - u'0'));
}

}  // namespace

void WriteRunControlState(Json* state) {
  state->Set("running", Running.load());
  state->Set("startRequested", StartRequested.load());
  state->Set("stopRequested", StopRequested.load());
  state->Set("exitState", ExitState.load());
  state->Set("instance", Instance());
}

void WriteStatusState(Json* state) {
  platform::inspect::WindowInfo main;
  std::string status;
  if (DescribeMain(&main)) {
    for (const auto& child : platform::inspect::Children(main.hwnd)) {
      if (child.id == kStatusControlId) status = Trimmed(child.title);
    }
  }
  state->Set("status", status);
}

// title, outer rect, client size (below the menu bar), menu bar height
void WriteMainWindowState(Json* state) {
  platform::inspect::WindowInfo main;
  if (!DescribeMain(&main)) {
    state->Set("mainWindow", Json());
    return;
  }
  const platform::RECT bar = platform::inspect::NonClient(main.hwnd).menuBar;
  Json window = Json::EmptyObject();
  window.Set("class", platform::Utf16ToUtf8(main.className));
  window.Set("title", platform::Utf16ToUtf8(main.title));
  window.Set("rect", RectJson(main.rect));
  window.Set("clientWidth", main.client.right - main.client.left);
  window.Set("clientHeight", main.client.bottom - main.client.top);
  window.Set("menuBarHeight", bar.bottom - bar.top);
  window.Set("visible", main.visible);
  state->Set("mainWindow", std::move(window));
}

void WriteWindowsState(Json* state) {
  Json windows = Json::EmptyArray();
  for (const auto& info : platform::inspect::TopLevelWindows()) {
    if (!info.visible) continue;
    Json window = Json::EmptyObject();
    window.Set("class", platform::Utf16ToUtf8(info.className));
    window.Set("title", platform::Utf16ToUtf8(info.title));
    window.Set("rect", RectJson(info.rect));
    window.Set("visible", info.visible);
    windows.Push(std::move(window));
  }
  state->Set("windows", std::move(windows));
}

// Open popup menus, outermost first, each a list of its items' labels ("-" a separator), and
// beside them which of the items carry a check mark.
void WriteMenusState(Json* state) {
  Json menus = Json::EmptyArray();
  Json checks = Json::EmptyArray();
  for (const auto& menu : platform::inspect::OpenPopupMenus()) {
    Json items = Json::EmptyArray();
    Json checked = Json::EmptyArray();
    for (const auto& item : menu) {
      items.Push(item.separator ? "-" : MenuItemLabel(item.text));
      checked.Push(item.checked);
    }
    menus.Push(std::move(items));
    checks.Push(std::move(checked));
  }
  state->Set("menus", std::move(menus));
  state->Set("menuChecks", std::move(checks));
}

void WriteProgramState(Json* state) {
  const bool ended = ProgramEnded();
  state->Set("ended", ended);
  state->Set("exitCode", ended ? Json(ProgramExitCode()) : Json());
}
