// The boxes' part of the state. Everything but the press counters is read from the windows
// through the inspection interface: the boxes' own variables belong to the worker, which goes
// on writing them while a program polls. The counters are atomics for this reason.
#include <algorithm>
#include <string>
#include <vector>

#include "boxes/button_presses.h"
#include "platform/text/codepage.h"
#include "platform/window/inspect.h"
#include "tools/script/child_windows.h"
#include "tools/script/state.h"
#include "tools/script/windows.h"

namespace {

using platform::inspect::WindowInfo;

int Width(const platform::RECT& rect) {
  return rect.right - rect.left;
}

int Height(const platform::RECT& rect) {
  return rect.bottom - rect.top;
}

Json Titles(const std::vector<WindowInfo>& children) {
  Json titles = Json::EmptyArray();
  for (const WindowInfo& child : children) titles.Push(platform::Utf16ToUtf8(child.title));
  return titles;
}

// clientWidth, clientHeight
void SetClientSize(const WindowInfo& box, Json* json) {
  json->Set("clientWidth", Width(box.client));
  json->Set("clientHeight", Height(box.client));
}

// count, isize, esize, labels, values (what the fields show, committed or not), rect,
// clientWidth, clientHeight
Json InputBoxJson(const WindowInfo& box) {
  const std::vector<WindowInfo> labels = ChildrenOfClass(box.hwnd, u"STATIC");
  const std::vector<WindowInfo> fields = ChildrenOfClass(box.hwnd, u"EDIT");
  Json json = Json::EmptyObject();
  json.Set("count", static_cast<int>(fields.size()));
  json.Set("isize", labels.empty() ? 0 : Width(labels.front().rect));
  json.Set("esize", fields.empty() ? 0 : Width(fields.front().rect));
  json.Set("labels", Titles(labels));
  json.Set("values", Titles(fields));
  json.Set("rect", RectJson(box.rect));
  SetClientSize(box, &json);
  return json;
}

// nx, ny, buttonW, buttonH, titles, presses, rect, clientWidth, clientHeight
Json ButtonBoxJson(const WindowInfo& box) {
  const std::vector<WindowInfo> buttons = ChildrenOfClass(box.hwnd, u"BUTTON");
  const int count = std::min(static_cast<int>(buttons.size()), kButtonBoxMaxButtons);
  // The buttons fill the grid row by row: the first row's length is nx.
  int nx = 0;
  while (nx < count && buttons[nx].rect.top == buttons.front().rect.top) ++nx;
  Json presses = Json::EmptyArray();
  for (int i = 0; i < count; ++i) presses.Push(ButtonBoxPresses(i));
  Json json = Json::EmptyObject();
  json.Set("nx", nx);
  json.Set("ny", nx == 0 ? 0 : count / nx);
  json.Set("buttonW", count == 0 ? 0 : Width(buttons.front().rect));
  json.Set("buttonH", count == 0 ? 0 : Height(buttons.front().rect));
  json.Set("titles", Titles(buttons));
  json.Set("presses", std::move(presses));
  json.Set("rect", RectJson(box.rect));
  SetClientSize(box, &json);
  return json;
}

}  // namespace

// inputBox, buttonBox: null while closed
void WriteBoxesState(Json* state) {
  WindowInfo input, buttons;
  const bool inputOpen = platform::inspect::Describe(NameWindow({"inputbox"}).window, &input);
  const bool buttonsOpen = platform::inspect::Describe(NameWindow({"buttonbox"}).window, &buttons);
  state->Set("inputBox", inputOpen ? InputBoxJson(input) : Json());
  state->Set("buttonBox", buttonsOpen ? ButtonBoxJson(buttons) : Json());
}
