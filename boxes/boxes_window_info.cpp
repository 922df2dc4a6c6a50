/*
 * Writes each open box into a listing in two forms: coloured text through Show, and through
 * AddSource a run of GUV_ calls that builds the box again. Both forms take their numbers from the
 * live window and the shared box state, so they describe the box as it stands now. The source
 * lines go out as open, resize, then titles, because the title setters ignore an index while their
 * box is closed.
 */
#include "boxes/boxes_window_info.h"

#include "boxes/button_box.h"
#include "boxes/input_box.h"
#include "core/ansi_text.h"
#include "platform/window/window.h"

using namespace platform;

namespace {

// A label or title: the control's text as at most 255 ANSI bytes.
std::string ItemTitle(HWND control) {
  char title[kTextUnits] = {};
  GetWindowTextAnsi(control, title, sizeof title);
  // The title ends up between quotes in a source line, so it passes through SourceLiteral first.
  return SourceLiteral(title);
}

void ListInputBox(WindowInfoListing& listing) {
  const int white = WindowInfoListing::kNormalColour;
  listing.Show(WindowInfoListing::kHeaderColour, "[Input Box]\n");
  listing.AddSource("\t// [Input Box]\n");
  RECT r{};
  // Screen coordinates of the outer frame, the same corner that GUV_OpenInputBox hands to
  // CreateWindowEx.
  GetWindowRect(InputBox.window, &r);
  listing.Show(white, " X:%d Y:%d ITEM:%d ", r.left, r.top, InputBox.count);
  listing.AddSource("\tGUV_OpenInputBox(%d,%d,%d);\n", r.left, r.top, InputBox.count);
  listing.Show(white, "ISIZE:%d ESIZE:%d\n", InputBox.labelWidth, InputBox.fieldWidth);
  listing.AddSource("\tGUV_ResizeInputBox(%d,%d);\n", InputBox.labelWidth, InputBox.fieldWidth);
  for (int i = 0; i < InputBox.count; ++i) {
    listing.AddSource("\tGUV_SetInputBoxTitle(%d,\"%s\");\n", i,
                      ItemTitle(InputBox.label[i]).c_str());
  }
}

void ListButtonBox(WindowInfoListing& listing) {
  const int white = WindowInfoListing::kNormalColour;
  listing.Show(WindowInfoListing::kHeaderColour, "[Button Box]\n");
  listing.AddSource("\t// [Button Box]\n");
  RECT r{};
  GetWindowRect(ButtonBox.window, &r);
  listing.Show(white, " X:%d Y:%d NX:%d NY:%d ", r.left, r.top, ButtonBox.nx, ButtonBox.ny);
  listing.AddSource("\tGUV_OpenButtonBox(%d,%d,%d,%d);\n", r.left, r.top, ButtonBox.nx,
                    ButtonBox.ny);
  RECT client{};
  // A client rectangle starts at 0,0, so right and bottom are the width and height.
  GetClientRect(ButtonBox.window, &client);
  listing.Show(white, "SIZE:%dx%d\n", client.right, client.bottom);
  listing.AddSource("\tGUV_ResizeButtonBox(%d,%d);\n", client.right, client.bottom);
  for (int i = 0; i < ButtonBox.count; ++i) {
    listing.AddSource("\tGUV_SetButtonBoxTitle(%d,\"%s\");\n", i,
                      ItemTitle(ButtonBox.button[i]).c_str());
  }
}

}  // namespace

void ListBoxesWindowInfo(WindowInfoListing& listing) {
  if (InputBox.window) ListInputBox(listing);
  if (ButtonBox.window) ListButtonBox(listing);
}
