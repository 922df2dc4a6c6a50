// The font chooser in front: null while none is open.
#include "platform/text/codepage.h"
#include "tools/script/font_dialog_view.h"
#include "tools/script/state.h"

// Builds the section from a single view of the front chooser, which also carries the window's
// description, so the rectangle needs no second lookup.
void WriteFontDialogState(Json* state) {
  FontDialogView view;
  if (!FrontFontDialog(&view)) {
    state->Set("fontDialog", Json());
    return;
  }
  Json dialog = Json::EmptyObject();
  dialog.Set("face", platform::Utf16ToUtf8(view.shown.face));
  dialog.Set("style", platform::Utf16ToUtf8(view.shown.style));
  // The size goes in as text, like the face and style, not as a number.
  dialog.Set("size", platform::Utf16ToUtf8(view.shown.size));
  dialog.Set("underline", view.shown.underline);
  dialog.Set("strikeout", view.shown.strikeOut);
  dialog.Set("rect", RectJson(view.window.rect));
  state->Set("fontDialog", std::move(dialog));
}
