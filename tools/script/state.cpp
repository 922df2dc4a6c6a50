// The state's sections, in the order their keys appear.
#include "tools/script/state.h"

namespace {

struct StateSection {
  const char* name;
  void (*write)(Json* state);
};

// running, startRequested, stopRequested, exitState, instance | currentImage,
// selectionStack | status | mainWindow | currentTextWindow, lineInput, textWindows |
// pointPicking | inputBox, buttonBox | windows | fileDialog | colourDialog |
// menus | images | ended, exitCode | the user program's keys
constexpr StateSection kSections[] = {
    {"run control", WriteRunControlState},
    {"image selection", WriteImageSelectionState},
    {"status", WriteStatusState},
    {"main window", WriteMainWindowState},
    {"text windows", WriteTextWindowState},
    {"point picking", WritePointPickingState},
    {"boxes", WriteBoxesState},
    {"windows", WriteWindowsState},
    {"file dialog", WriteFileDialogState},
    {"colour dialog", WriteColourDialogState},
    {"menus", WriteMenusState},
    {"images", WriteImagesState},
    {"program", WriteProgramState},
    {"user program", WriteUserProgramState},
};

}  // namespace

Json BuildState() {
  Json state = Json::EmptyObject();
  for (const StateSection& section : kSections) section.write(&state);
  return state;
}

Json BuildStateFor(const std::string& key) {
  Json program = Json::EmptyObject();
  WriteUserProgramState(&program);
  if (program.Find(key) != nullptr) return program;
  return BuildState();
}

Json RectJson(const platform::RECT& rect) {
  return Json(Json::Array{rect.left, rect.top, rect.right, rect.bottom});
}
