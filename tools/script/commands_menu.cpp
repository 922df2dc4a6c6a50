// Menu commands: menubar, start, stop, exit and menu-pick.
#include <string_view>

#include "platform/window/inspect.h"
#include "platform/window/window.h"
#include "tools/script/command.h"
#include "tools/script/coordinates.h"
#include "tools/script/inject.h"
#include "tools/script/menus.h"
#include "tools/script/quoted.h"
#include "tools/script/settle.h"
#include "tools/script/uncover.h"
#include "tools/script/windows.h"

namespace {

using platform::input::Button;
using platform::inspect::MenuItemInfo;

// Returns the first item whose label matches, or null. The pointer leads into `items`, so the
// caller must keep that vector alive and unchanged while using it. Separators are passed over, so
// even an empty label cannot match one.
const MenuItemInfo* FindItem(const std::vector<MenuItemInfo>& items, std::string_view label) {
  for (const MenuItemInfo& item : items) {
    if (!item.separator && MenuItemLabel(item.text) == label) return &item;
  }
  return nullptr;
}

Outcome ChooseFromMenuBar(platform::HWND window, std::string_view label) {
  // The vector is kept in a local because `item` points into it. Searching the call's temporary
  // result directly would leave the pointer dangling.
  const auto items = platform::inspect::MenuBarItems(window);
  const MenuItemInfo* item = FindItem(items, label);
  if (item == nullptr) return Wrong("no menu bar item " + Quoted(label));
  // The item's rectangle is in screen coordinates, so its centre serves both Uncover and Click
  // without conversion.
  const Outcome uncovered = Uncover(window, Centre(item->rect));
  if (uncovered.status != 0) return uncovered;
  Click(Centre(item->rect), Button::kLeft, false, {});
  return Done();
}

// start, stop and exit take nothing after them: a word there is a mistake, not a comment.
Outcome ChooseOnMain(std::string_view label, const Args& args) {
  if (!args.empty()) return Wrong("unexpected argument: " + Quoted(args[0]));
  // Builds a one-word argument list, so "main" is resolved by the same lookup as a window named in
  // a script.
  const NamedWindow named = NameWindow({"main"});
  if (named.window == nullptr) return Wrong(named.error);
  return ChooseFromMenuBar(named.window, label);
}

// menubar WINDOW ITEM
Outcome MenuBarCommand(const RunnerOptions&, const Args& args) {
  const NamedWindow named = NameWindow(args);
  if (named.window == nullptr) return Wrong(named.error);
  // Exactly one word may follow the window, so a label with blanks has to arrive as a single
  // argument.
  if (named.next + 1 != args.size()) return Wrong("menubar needs WINDOW ITEM");
  return ChooseFromMenuBar(named.window, args[named.next]);
}

// Success means that the click on the item was injected. Nothing here waits for its effect, so a
// script that needs the result must wait for it; the same holds for stop and exit.
Outcome StartCommand(const RunnerOptions&, const Args& args) {
  return ChooseOnMain("Start", args);
}
Outcome StopCommand(const RunnerOptions&, const Args& args) {
  return ChooseOnMain("Stop", args);
}
Outcome ExitCommand(const RunnerOptions&, const Args& args) {
  return ChooseOnMain("Exit", args);
}

// Cuts at each slash and keeps empty parts: "A/B" gives "A" and "B", "A/" gives "A" and "", and an
// empty path gives one empty part. The result thus has at least one part, and Walk always looks
// for an item.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // `<=` lets the loop run once more when the path ends in a slash, which yields the final empty
  // part. After the last part `start` is size + 1, which ends the loop.
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

// Sends Escape until no popup is left. Two open levels normally take two rounds, from 2 to 1 to 0.
void CloseMenus() {
  while (!platform::inspect::OpenPopupMenus().empty()) {
    const std::size_t open = platform::inspect::OpenPopupMenus().size();
    TapKey(platform::VK_ESCAPE, u"\x1b", {});
    Settle(1000);
    // If a round closed nothing, the menus are not reacting to Escape. Giving up here keeps the
    // loop from running forever.
    if (platform::inspect::OpenPopupMenus().size() >= open) return;
  }
}

// Opens menu level `level` (already open) down the path and chooses the last part.
Outcome Walk(const std::vector<std::string>& parts, int timeoutMs) {
  for (std::size_t level = 0; level < parts.size(); ++level) {
    // The popup opens in response to the previous click, so the program must come to rest before
    // the menus are read. A timeout is not reported here; the count below decides whether the
    // level is there.
    Settle(timeoutMs);
    const auto menus = platform::inspect::OpenPopupMenus();
    // Level 0 needs one open popup, level 1 needs two, and so on. The test also guards the index
    // below.
    if (menus.size() <= level) return Failed("no popup menu opened for " + Quoted(parts[level]));
    const MenuItemInfo* item = FindItem(menus[level], parts[level]);
    if (item == nullptr) return Wrong("no menu item " + Quoted(parts[level]));
    // A greyed item is reported as a failure, since a click on it would choose nothing and the
    // script would carry on as if it had.
    if (item->greyed) return Failed("menu item " + Quoted(parts[level]) + " is greyed");
    Click(Centre(item->rect), Button::kLeft, false, {});
  }
  return Done();
}

// Where menu-pick clicks: the client centre, or client (X, Y) after `at X Y`.
Outcome MenuPoint(platform::HWND window, const Args& args, std::size_t from, platform::POINT* at) {
  platform::inspect::WindowInfo info;
  platform::inspect::Describe(window, &info);
  *at = Centre(info.client);
  // The first "at" decides and later ones are not looked at. With none, the centre set above
  // stands.
  for (std::size_t i = from; i < args.size(); ++i) {
    if (args[i] != "at") continue;
    int x = 0, y = 0;
    // Both numbers must exist before they are parsed, hence i + 2 against the size.
    if (i + 2 >= args.size() || !ParseInt(args[i + 1], &x) || !ParseInt(args[i + 2], &y)) {
      return Wrong("menu-pick: at needs X Y");
    }
    return ClientPoint(window, x, y, at);
  }
  return Done();
}

// menu-pick WINDOW PATH [middle] [ctrl] [at X Y]
Outcome MenuPickCommand(const RunnerOptions& options, const Args& args) {
  const NamedWindow named = NameWindow(args);
  if (named.window == nullptr) return Wrong(named.error);
  if (named.next >= args.size()) return Wrong("menu-pick needs a PATH");
  const std::string path = args[named.next];
  // The flags start after PATH, so a menu item that is itself called "middle" or "ctrl" is not
  // taken for one.
  const bool middle = HasFlag(args, named.next + 1, "middle");
  const Modifiers mods{HasFlag(args, named.next + 1, "ctrl"), false};
  platform::POINT at;
  const Outcome placed = MenuPoint(named.window, args, named.next + 1, &at);
  if (placed.status != 0) return placed;
  const Outcome uncovered = Uncover(named.window, at);
  if (uncovered.status != 0) return uncovered;
  // This click opens the first popup, with the right button unless "middle" is given. Walk then
  // does the waiting, so nothing settles here.
  Click(at, middle ? Button::kMiddle : Button::kRight, false, mods);
  Outcome outcome = Walk(SplitPath(path), options.timeoutMs);
  // A failed walk can leave popups open, and they would catch the input of later commands. The
  // outcome returned is still Walk's, so the cleanup does not hide the reason.
  if (outcome.status != 0) CloseMenus();
  return outcome;
}

}  // namespace

// Adds the menu commands to the same kind of table as the other groups.
void AddMenuCommands(CommandTable* table) {
  table->push_back({"menubar", MenuBarCommand});
  table->push_back({"start", StartCommand});
  table->push_back({"stop", StopCommand});
  table->push_back({"exit", ExitCommand});
  table->push_back({"menu-pick", MenuPickCommand});
}
