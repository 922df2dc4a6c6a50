// The Text Windows' part of the state: the current window, the running line input and the
// open windows. The table is read under the Text Windows' own lock, as the two program threads
// read it.
#include <string>

#include "platform/window/inspect.h"
#include "textwindow/line_input.h"
#include "textwindow/text_window.h"
#include "tools/script/state.h"

// currentTextWindow, lineInput (the input's window index + 1, 0 when none), textWindows
void WriteTextWindowState(Json* state) {
  state->Set("currentTextWindow", CurrentTextWindow.load());
  state->Set("lineInput", LineInputWindow.load());
  Json windows = Json::EmptyArray();
  TextWindowGuard guard(TextWindowLock());
  for (int i = 0; i < kTextWindowCount; ++i) {
    const TextWindowSlot& slot = TextWindowTable[i];
    if (!slot.open) continue;
    platform::inspect::WindowInfo info;
    platform::inspect::Describe(slot.window, &info);
    Json window = Json::EmptyObject();
    window.Set("index", i);
    window.Set("width", slot.width);
    window.Set("height", slot.height);
    window.Set("cursorX", slot.cursorX);
    window.Set("cursorY", slot.cursorY);
    window.Set("logState", slot.logState);
    window.Set("rect", RectJson(info.rect));
    windows.Push(std::move(window));
  }
  state->Set("textWindows", std::move(windows));
}
