// Message box and dialog commands: dialog-ok, dialog-cancel, expect-dialog, dialog-file,
// dialog-colour.
#include <cstdlib>
#include <string>

#include "platform/dialog/colour_dialog.h"
#include "platform/dialog/file_dialog.h"
#include "platform/dialog/message_box.h"
#include "platform/text/codepage.h"
#include "platform/window/inspect.h"
#include "platform/window/window.h"
#include "tools/script/colour_dialog_front.h"
#include "tools/script/command.h"
#include "tools/script/front_dialog.h"
#include "tools/script/inject.h"
#include "tools/script/quoted.h"
#include "tools/script/settle.h"
#include "tools/script/uncover.h"

namespace {

using platform::inspect::MessageBoxInfo;

Outcome DialogOkCommand(const RunnerOptions&, const Args& args) {
  if (!args.empty()) return Wrong("dialog-ok takes no arguments");
  const platform::HWND dialog = FrontDialog();
  if (!dialog) return Wrong("window not found: dialog");
  Outcome pressed;
  if (!PressDialogButton(dialog, platform::IDOK, &pressed)) {
    return Wrong("the dialog has no OK button");
  }
  return pressed;
}

// A box without a Cancel button is cancelled with Esc, as a person would.
Outcome DialogCancelCommand(const RunnerOptions&, const Args& args) {
  if (!args.empty()) return Wrong("dialog-cancel takes no arguments");
  const platform::HWND dialog = FrontDialog();
  if (!dialog) return Wrong("window not found: dialog");
  Outcome pressed;
  if (!PressDialogButton(dialog, platform::IDCANCEL, &pressed)) {
    TapKey(platform::VK_ESCAPE, u"\x1b", {});
  }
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

// dialog-file PATH: the name field is emptied and PATH typed into it as a person would, then
// Enter confirms it; a question the dialog asks next is left to the commands that follow.
Outcome DialogFileCommand(const RunnerOptions& options, const Args& args) {
  if (args.size() != 1) return Wrong("dialog-file needs PATH");
  platform::inspect::FileDialogInfo dialog;
  if (!platform::inspect::FrontFileDialog(&dialog)) return Wrong("window not found: file dialog");
  for (const auto& [id, rect] : dialog.controls) {
    if (id != platform::kFileDialogNameId) continue;
    Outcome reached = Uncover(dialog.hwnd, Centre(rect));
    if (reached.status != 0) return reached;
    Click(Centre(rect), platform::input::Button::kLeft, false, {});
    // Keys go where the focus is when they arrive: the click into the field is taken first.
    if (!Settle(options.timeoutMs)) return Failed("the click into the name field was not taken");
    TapKey(platform::VK_END, {}, {});
    for (std::size_t i = 0; i < dialog.name.size(); ++i) TapKey(platform::VK_BACK, u"\b", {});
    TypeText(platform::Utf8ToUtf16(args[0]));
    TapKey(platform::VK_RETURN, u"\r", {});
    return Done();
  }
  return Wrong("the file dialog has no name field");
}

bool ParseRgb(const std::string& word, int channels[3]) {
  if (word.size() != 6) return false;
  for (int i = 0; i < 3; ++i) {
    const std::string pair = word.substr(2 * i, 2);
    char* end = nullptr;
    channels[i] = static_cast<int>(std::strtol(pair.c_str(), &end, 16));
    if (end != pair.c_str() + 2) return false;
  }
  return true;
}

// Selects a field's text and types `text` over it, as a person would; keys go where the focus
// is when they arrive, so the click into the field is taken first.
Outcome RetypeField(const RunnerOptions& options, platform::HWND dialog,
                    const platform::RECT& field, const std::u16string& text) {
  const platform::POINT at = Centre(field);
  Outcome reached = Uncover(dialog, at);
  if (reached.status != 0) return reached;
  Click(at, platform::input::Button::kLeft, false, {});
  if (!Settle(options.timeoutMs)) return Failed("the click into the field was not taken in time");
  TapKey('A', u"", {true, false});
  TypeText(text);
  return Done();
}

// dialog-colour RRGGBB: types the three values into the red, green and blue fields and presses
// OK.
Outcome DialogColourCommand(const RunnerOptions& options, const Args& args) {
  int channels[3];
  if (args.size() != 1 || !ParseRgb(args[0], channels)) return Wrong("dialog-colour needs RRGGBB");
  const platform::HWND dialog = FrontColourDialog();
  if (!dialog) return Wrong("window not found: colour dialog");
  const int fields[3] = {platform::kColourRedId, platform::kColourGreenId, platform::kColourBlueId};
  for (const auto& child : platform::inspect::Children(dialog)) {
    for (int i = 0; i < 3; ++i) {
      if (child.id != fields[i]) continue;
      Outcome typed = RetypeField(options, dialog, child.rect,
                                  platform::Utf8ToUtf16(std::to_string(channels[i])));
      if (typed.status != 0) return typed;
    }
  }
  Outcome pressed;
  if (!PressDialogButton(dialog, platform::IDOK, &pressed)) {
    return Wrong("the colour dialog has no OK button");
  }
  return pressed;
}

}  // namespace

void AddDialogCommands(CommandTable* table) {
  table->push_back({"dialog-ok", DialogOkCommand});
  table->push_back({"dialog-cancel", DialogCancelCommand});
  table->push_back({"expect-dialog", ExpectDialogCommand});
  table->push_back({"dialog-file", DialogFileCommand});
  table->push_back({"dialog-colour", DialogColourCommand});
}
