// The file dialog in front: null while none is open.
#include "platform/text/codepage.h"
#include "platform/window/inspect.h"
#include "tools/script/state.h"

// Takes one snapshot of the front dialog and converts its UTF-16 texts to UTF-8 for the script,
// listing the entries in the snapshot's own order.
void WriteFileDialogState(Json* state) {
  platform::inspect::FileDialogInfo info;
  if (!platform::inspect::FrontFileDialog(&info)) {
    state->Set("fileDialog", Json());
    return;
  }
  Json dialog = Json::EmptyObject();
  dialog.Set("title", platform::Utf16ToUtf8(info.title));
  dialog.Set("folder", platform::Utf16ToUtf8(info.folder));
  dialog.Set("name", platform::Utf16ToUtf8(info.name));
  dialog.Set("filter", platform::Utf16ToUtf8(info.filter));
  Json entries = Json::EmptyArray();
  for (const std::u16string& entry : info.entries) entries.Push(platform::Utf16ToUtf8(entry));
  dialog.Set("entries", std::move(entries));
  platform::inspect::WindowInfo window;
  // The rectangle needs a second lookup by window handle; if that fails, "rect" is left out and
  // the other keys stay.
  if (platform::inspect::Describe(info.hwnd, &window)) dialog.Set("rect", RectJson(window.rect));
  state->Set("fileDialog", std::move(dialog));
}
