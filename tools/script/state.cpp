// The state's sections, in the order their keys appear.
#include "tools/script/state.h"

namespace {

struct StateSection {
  const char* name;
  void (*write)(Json* state);
};

// running, startRequested, stopRequested, exitState, instance | status | mainWindow |
// windows | menus | ended, exitCode
constexpr StateSection kSections[] = {
    {"run control", WriteRunControlState},
    {"status", WriteStatusState},
    {"main window", WriteMainWindowState},
    {"windows", WriteWindowsState},
    {"menus", WriteMenusState},
    {"program", WriteProgramState},
};

}  // namespace

Json BuildState() {
  Json state = Json::EmptyObject();
  for (const StateSection& section : kSections) section.write(&state);
  return state;
}

Json RectJson(const platform::RECT& rect) {
  return Json(Json::Array{rect.left, rect.top, rect.right, rect.bottom});
}
