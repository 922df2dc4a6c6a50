// Message box and dialog commands: dialog-ok, dialog-cancel, expect-dialog.
#include "platform/dialog/message_box.h"
#include "platform/text/codepage.h"
#include "platform/window/inspect.h"
#include "platform/window/window.h"
#include "tools/script/command.h"
#include "tools/script/inject.h"
#include "tools/script/quoted.h"
#include "tools/script/uncover.h"

namespace {

using platform::inspect::MessageBoxInfo;

// Found and pressed; `outcome` says whether it could be reached.
bool PressButton(const MessageBoxInfo& box, int id, Outcome* outcome) {
  for (const auto& [buttonId, rect] : box.buttons) {
    if (buttonId == id) {
      *outcome = Uncover(box.hwnd, Centre(rect));
      if (outcome->status == 0) Click(Centre(rect), platform::input::Button::kLeft, false, {});
      return true;
    }
  }
  return false;
}

Outcome DialogOkCommand(const RunnerOptions&, const Args& args) {
  if (!args.empty()) return Wrong("dialog-ok takes no arguments");
  MessageBoxInfo box;
  if (!platform::inspect::FrontMessageBox(&box)) return Wrong("window not found: dialog");
  Outcome pressed;
  if (!PressButton(box, platform::IDOK, &pressed)) return Wrong("the dialog has no OK button");
  return pressed;
}

// A box without a Cancel button is cancelled with Esc, as a person would.
Outcome DialogCancelCommand(const RunnerOptions&, const Args& args) {
  if (!args.empty()) return Wrong("dialog-cancel takes no arguments");
  MessageBoxInfo box;
  if (!platform::inspect::FrontMessageBox(&box)) return Wrong("window not found: dialog");
  Outcome pressed;
  if (!PressButton(box, platform::IDCANCEL, &pressed)) TapKey(platform::VK_ESCAPE, u"\x1b", {});
  return pressed;
}

// expect-dialog TEXT [CAPTION]
Outcome ExpectDialogCommand(const RunnerOptions&, const Args& args) {
  if (args.empty() || args.size() > 2) return Wrong("expect-dialog needs TEXT [CAPTION]");
  MessageBoxInfo box;
  if (!platform::inspect::FrontMessageBox(&box)) return Failed("no message box is in front");
  const std::string text = platform::Utf16ToUtf8(box.text);
  const std::string caption = platform::Utf16ToUtf8(box.caption);
  if (text != args[0]) return Failed("the message box shows " + Quoted(text));
  if (args.size() == 2 && caption != args[1]) {
    return Failed("the message box's caption is " + Quoted(caption));
  }
  return Done();
}

}  // namespace

void AddDialogCommands(CommandTable* table) {
  table->push_back({"dialog-ok", DialogOkCommand});
  table->push_back({"dialog-cancel", DialogCancelCommand});
  table->push_back({"expect-dialog", ExpectDialogCommand});
}
