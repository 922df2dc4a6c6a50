// The colour dialog in front: what its red, green and blue fields show; null while none is open.
#include <string>

#include "platform/dialog/colour_dialog.h"
#include "platform/text/codepage.h"
#include "platform/window/inspect.h"
#include "tools/script/colour_dialog_front.h"
#include "tools/script/state.h"

void WriteColourDialogState(Json* state) {
  const platform::HWND front = FrontColourDialog();
  if (!front) {
    state->Set("colourDialog", Json());
    return;
  }
  Json dialog = Json::EmptyObject();
  for (const auto& child : platform::inspect::Children(front)) {
    const std::string text = platform::Utf16ToUtf8(child.title);
    if (child.id == platform::kColourRedId) dialog.Set("red", text);
    if (child.id == platform::kColourGreenId) dialog.Set("green", text);
    if (child.id == platform::kColourBlueId) dialog.Set("blue", text);
  }
  state->Set("colourDialog", std::move(dialog));
}
