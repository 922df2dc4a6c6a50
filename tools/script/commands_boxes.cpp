// Commands on the boxes: button (a click on a Button Box button), field (a value typed into an
// Input Box field and left with Tab).
#include <string>
#include <vector>

#include "platform/text/codepage.h"
#include "platform/window/inspect.h"
#include "tools/script/child_windows.h"
#include "tools/script/command.h"
#include "tools/script/inject.h"
#include "tools/script/keys.h"
#include "tools/script/quoted.h"
#include "tools/script/settle.h"
#include "tools/script/uncover.h"
#include "tools/script/windows.h"

namespace {

using platform::inspect::WindowInfo;

// `#INDEX` names a button by its place, anything else by its title.
const WindowInfo* FindButton(const std::vector<WindowInfo>& buttons, const std::string& name) {
  int index = 0;
  if (name.starts_with('#') && ParseInt(name.substr(1), &index)) {
    return index >= 0 && index < static_cast<int>(buttons.size()) ? &buttons[index] : nullptr;
  }
  const std::u16string title = platform::Utf8ToUtf16(name);
  for (const WindowInfo& button : buttons) {
    if (button.title == title) return &button;
  }
  return nullptr;
}

// A press is sent to the window that holds the pointer capture when it is injected, and a
// button the program has not yet seen released still holds it: the click waits until the
// program has taken what came before, or it would land on the previous button. A polling
// program has then also read the press before, so two presses are two, not one counted twice.
Outcome ClickChild(const RunnerOptions& options, platform::HWND box, const WindowInfo& child) {
  if (!SettleGivenInput(options.timeoutMs))
    return Failed("the earlier input was not taken in time");
  const platform::POINT at = Centre(child.rect);
  const Outcome uncovered = Uncover(box, at);
  if (uncovered.status != 0) return uncovered;
  Click(at, platform::input::Button::kLeft, false, {});
  return Done();
}

void Tap(std::string_view name, bool ctrl) {
  KeyStroke stroke;
  LookUpKey(name, ctrl, false, &stroke);
  TapKey(stroke.vk, stroke.text, {ctrl, false});
}

// button TITLE | button #INDEX
Outcome ButtonCommand(const RunnerOptions& options, const Args& args) {
  if (args.size() != 1)
    return Wrong("button needs one TITLE or #INDEX (quote a title with blanks)");
  const NamedWindow box = NameWindow({"buttonbox"});
  if (box.window == nullptr) return Wrong(box.error);
  const std::vector<WindowInfo> buttons = ChildrenOfClass(box.window, u"BUTTON");
  const WindowInfo* button = FindButton(buttons, args[0]);
  if (button == nullptr) return Wrong("no Button Box button " + Quoted(args[0]));
  return ClickChild(options, box.window, *button);
}

// field N VALUE: a click into the field, Ctrl+A, VALUE, Tab (which leaves it and commits).
// The keys go where the focus is when they arrive, and the click moves it only once the
// program has taken it: the keys wait for that.
Outcome FieldCommand(const RunnerOptions& options, const Args& args) {
  int index = 0;
  if (args.size() != 2 || !ParseInt(args[0], &index)) {
    return Wrong("field needs an item number N and one VALUE (quote it if it has blanks)");
  }
  const NamedWindow box = NameWindow({"inputbox"});
  if (box.window == nullptr) return Wrong(box.error);
  const std::vector<WindowInfo> fields = ChildrenOfClass(box.window, u"EDIT");
  if (index < 0 || index >= static_cast<int>(fields.size())) {
    return Wrong("no Input Box field " + args[0]);
  }
  const Outcome clicked = ClickChild(options, box.window, fields[index]);
  if (clicked.status != 0) return clicked;
  if (!Settle(options.timeoutMs)) return Failed("the click into the field was not taken in time");
  Tap("A", true);
  TypeText(platform::Utf8ToUtf16(args[1]));
  Tap("Tab", false);
  return Done();
}

}  // namespace

void AddBoxCommands(CommandTable* table) {
  table->push_back({"button", ButtonCommand});
  table->push_back({"field", FieldCommand});
}
