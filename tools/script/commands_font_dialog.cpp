// dialog-font FACE STYLE SIZE [underline] [strikeout]: fills in the front font chooser as a
// person would and confirms it with OK.
#include <functional>
#include <iterator>

#include "platform/controls/controls.h"
#include "platform/text/codepage.h"
#include "platform/virtual_keys.h"
#include "tools/script/command.h"
#include "tools/script/font_dialog_view.h"
#include "tools/script/front_dialog.h"
#include "tools/script/inject.h"
#include "tools/script/settle.h"
#include "tools/script/uncover.h"

namespace {

// ClickStyle multiplies a style's index by this to find its row, so it must equal the height at
// which the chooser lays out its style list; a different value would send the click to a
// neighbouring row.
constexpr int kListRowHeight = 16;

// The result serves as the row number that ClickStyle clicks, so the list must show the styles in
// the order of kFontDialogStyles. The match is exact, case included; -1 stands for an unknown
// style and is refused before any input is sent.
int StyleIndex(const std::string& style) {
  for (std::size_t i = 0; i < std::size(platform::kFontDialogStyles); ++i)
    if (platform::Utf16ToUtf8(platform::kFontDialogStyles[i]) == style) return static_cast<int>(i);
  return -1;
}

// A click at `at` inside the chooser, taken by the program before what follows.
Outcome ClickAt(const RunnerOptions& options, const FontDialogView& view, platform::POINT at) {
  const Outcome reached = Uncover(view.window.hwnd, at);
  if (reached.status != 0) return reached;
  Click(at, platform::input::Button::kLeft, false, {});
  if (!Settle(options.timeoutMs)) return Failed("the font dialog did not take a click in time");
  return Done();
}

// The field's text replaced by `text`: a click into it, Ctrl+A, the new text.
Outcome ReplaceField(const RunnerOptions& options, const FontDialogView& view, int id,
                     const std::string& text) {
  platform::RECT area;
  if (!ControlArea(view, id, &area)) return Wrong("the font dialog lacks a field");
  const Outcome clicked = ClickAt(options, view, Centre(area));
  if (clicked.status != 0) return clicked;
  // Ctrl+A selects the old text, so the first typed character replaces it. Nothing settles after
  // the typing; the next wait is the one in a later step's ClickAt.
  TapKey('A', {}, {true, false});
  TypeText(platform::Utf8ToUtf16(text));
  return Done();
}

Outcome ClickControl(const RunnerOptions& options, const FontDialogView& view, int id) {
  platform::RECT area;
  if (!ControlArea(view, id, &area)) return Wrong("the font dialog lacks a control");
  return ClickAt(options, view, Centre(area));
}

Outcome ClickStyle(const RunnerOptions& options, const FontDialogView& view, int style) {
  platform::RECT list;
  if (!ControlArea(view, platform::kFontDialogStyleListId, &list))
    return Wrong("the font dialog has no style list");
  // The middle of the style's row, counted from the top of the list: style 2 lies at top + 2 * 16
  // + 8 = top + 40. This holds only while the list is not scrolled.
  const platform::POINT row{(list.left + list.right) / 2,
                            list.top + style * kListRowHeight + kListRowHeight / 2};
  return ClickAt(options, view, row);
}

Outcome DialogFontCommand(const RunnerOptions& options, const Args& args) {
  int size = 0;
  // The number is parsed only to check it; the size field later receives the word itself.
  if (args.size() < 3 || args.size() > 5 || !ParseInt(args[2], &size) || size < 1)
    return Wrong("dialog-font needs FACE STYLE SIZE [underline] [strikeout], SIZE in points");
  const int style = StyleIndex(args[1]);
  if (style < 0) return Wrong("the style is Regular, Italic, Bold or \"Bold Italic\"");
  for (std::size_t i = 3; i < args.size(); ++i)
    if (args[i] != "underline" && args[i] != "strikeout") return Wrong("unknown effect " + args[i]);
  // All the arguments are checked before this point, so a wrong one leaves the dialog untouched.
  // The view is read once, and every step uses its positions and effect states.
  FontDialogView view;
  if (!FrontFontDialog(&view)) return Wrong("window not found: font dialog");
  const bool underline = HasFlag(args, 3, "underline");
  const bool strikeOut = HasFlag(args, 3, "strikeout");
  // Each step runs once the one before it has been taken; the first that fails ends it.
  const std::function<Outcome()> steps[] = {
      [&] { return ReplaceField(options, view, platform::kFontDialogFaceId, args[0]); },
      [&] { return ClickStyle(options, view, style); },
      [&] { return ReplaceField(options, view, platform::kFontDialogSizeId, args[2]); },
      [&] {
        // A click flips the box, so it is sent only when the wanted state differs from the one
        // shown. Leaving out the word therefore clears an effect that was on.
        return underline == view.shown.underline
                   ? Done()
                   : ClickControl(options, view, platform::kFontDialogUnderlineId);
      },
      [&] {
        return strikeOut == view.shown.strikeOut
                   ? Done()
                   : ClickControl(options, view, platform::kFontDialogStrikeOutId);
      },
      [&] {
        // The result of PressDialogButton is not looked at, so the error is put in first and
        // stands unless the call overwrites it.
        Outcome pressed = Wrong("the font dialog has no OK button");
        PressDialogButton(view.window.hwnd, platform::IDOK, &pressed);
        return pressed;
      },
  };
  for (const auto& step : steps) {
    // Stopping here leaves the entries of the earlier steps in the dialog, which stays open
    // because OK comes last.
    const Outcome outcome = step();
    if (outcome.status != 0) return outcome;
  }
  return Done();
}

}  // namespace

void AddFontDialogCommands(CommandTable* table) {
  table->push_back({"dialog-font", DialogFontCommand});
}
