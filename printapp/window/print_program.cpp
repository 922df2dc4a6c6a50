// guvkit-print: lenticular prints in windows. The Input Box holds the lens and the print
// (LPI, DPI, width and height in mm, phase, slant, and how the views come: N side by side in
// the chosen file, or 0 for every picture of its folder); the Button Box chooses the views,
// writes a pitch-test sheet, previews, saves and switches the order, blending and marks. The
// Text Window says what will be printed. Start it, then use the buttons; Stop ends the run.
#include <cstdio>
#include <optional>
#include <string>

#include "guvkit.h"
#include "print/pitch_test.h"
#include "printapp/window/print_preview.h"
#include "printapp/window/print_session.h"

namespace {

enum Field { kLpi, kDpi, kWidthMm, kHeightMm, kPhase, kSlant, kViewsSideBySide, kFieldCount };
enum Button { kViews, kPitchTest, kPreview, kSave, kReverse, kBlend, kMarks, kButtonCount };

constexpr const char* kFieldTitles[kFieldCount] = {"LPI",   "DPI",   "width mm", "height mm",
                                                   "phase", "slant", "views"};
constexpr const char* kButtonTitles[kButtonCount] = {
    "Views...", "Pitch test...", "Preview", "Save...", "Reverse", "Blend", "Marks"};

printapp::PrintSession session;

printapp::PrintForm ReadForm() {
  return {GUV_GetInputBoxDouble(kLpi),         GUV_GetInputBoxDouble(kDpi),
          GUV_GetInputBoxDouble(kWidthMm),     GUV_GetInputBoxDouble(kHeightMm),
          GUV_GetInputBoxDouble(kPhase),       GUV_GetInputBoxDouble(kSlant),
          GUV_GetInputBoxInt(kViewsSideBySide)};
}

void Say(const std::string& text) {
  GUV_Printf("%s\n", text.c_str());
}

void ChooseViews() {
  const std::optional<std::string> path = printapp::ChooseFile("Views", false);
  if (!path) return;
  Say(session.LoadViews(*path, GUV_GetInputBoxInt(kViewsSideBySide)));
}

void WritePitchTest() {
  const std::optional<std::string> path = printapp::ChooseFile("Pitch test sheet", true);
  if (!path) return;
  Say(session.WritePitchTest(ReadForm(), *path));
}

void Save() {
  const std::optional<std::string> path = printapp::ChooseFile("Save print", true);
  if (!path) return;
  Say(session.Save(ReadForm(), *path));
}

void Toggle(bool* flag, const char* name) {
  *flag = !*flag;
  GUV_Printf("%s %s\n", name, *flag ? "on" : "off");
}

void Run(int button) {
  switch (button) {
    case kViews:
      ChooseViews();
      break;
    case kPitchTest:
      WritePitchTest();
      break;
    case kPreview:
      Say(printapp::ShowPreview(session, ReadForm()));
      break;
    case kSave:
      Save();
      break;
    case kReverse:
      Toggle(&session.reversed, "reverse");
      break;
    case kBlend:
      Toggle(&session.blend, "blend");
      break;
    case kMarks:
      Toggle(&session.marks, "marks");
      break;
  }
}

}  // namespace

void UserSetup() {
  GUV_OpenTextWindow(0, 0, 0, 480, 320);
  GUV_OpenInputBox(500, 0, kFieldCount);
  for (int i = 0; i < kFieldCount; ++i) GUV_SetInputBoxTitle(i, kFieldTitles[i]);
  GUV_SetInputBoxDouble(kLpi, 60);
  GUV_SetInputBoxInt(kDpi, 600);
  GUV_SetInputBoxInt(kWidthMm, 100);
  GUV_SetInputBoxInt(kHeightMm, 150);
  GUV_SetInputBoxInt(kPhase, 0);
  GUV_SetInputBoxInt(kSlant, 0);
  GUV_SetInputBoxInt(kViewsSideBySide, 2);
  GUV_OpenButtonBox(500, 240, 1, kButtonCount);
  for (int i = 0; i < kButtonCount; ++i) GUV_SetButtonBoxTitle(i, kButtonTitles[i]);
  GUV_Printf("guvkit-print: Start, then Views... to choose the pictures\n");
}

void UserMain() {
  GUV_Printf("ready\n");
  while (!GUV_Wait(20)) {
    for (int button = 0; button < kButtonCount; ++button)
      if (GUV_GetButtonBoxPress(button)) Run(button);
  }
}
