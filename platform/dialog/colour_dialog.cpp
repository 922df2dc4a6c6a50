// The colour chooser window. The swatches are drawn by the dialog itself and chosen with a
// click; the fields hold the colour that OK gives (values outside 0..255 are held to it).
#include "platform/dialog/colour_dialog.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/controls/controls.h"
#include "platform/dialog/dialog_window.h"
#include "platform/dialog/message_box.h"
#include "platform/gdi/gdi.h"
#include "platform/text/codepage.h"
#include "platform/window/window.h"

namespace platform {
namespace {

// The layout is in client pixels. Swatches repeat every kSwatch + kGap = 24 pixels and field rows
// every kRow + kGap = 27.
constexpr int kMargin = 10;
constexpr int kSwatch = 20;
constexpr int kGap = 4;
constexpr int kColumns = 8;
constexpr int kBasicRows = 6;
constexpr int kCustomRows = 2;
// The caller's `lpCustColors` array must hold this many entries, 16, since painting reads all of
// them.
constexpr int kCustomCount = kColumns * kCustomRows;
constexpr int kRow = 23;
constexpr int kLabelW = 46;
constexpr int kFieldW = 80;
constexpr int kButtonW = 80;

// The basic colours, row by row, as the desktop's chooser lays them out.
constexpr COLORREF kBasicColours[kColumns * kBasicRows] = {
    RGB(255, 128, 128), RGB(255, 255, 128), RGB(128, 255, 128), RGB(0, 255, 128),
    RGB(128, 255, 255), RGB(0, 128, 255),   RGB(255, 128, 192), RGB(255, 128, 255),
    RGB(255, 0, 0),     RGB(255, 255, 0),   RGB(128, 255, 0),   RGB(0, 255, 64),
    RGB(0, 255, 255),   RGB(0, 128, 192),   RGB(128, 128, 192), RGB(255, 0, 255),
    RGB(128, 64, 64),   RGB(255, 128, 64),  RGB(0, 255, 0),     RGB(0, 128, 128),
    RGB(0, 64, 128),    RGB(128, 128, 255), RGB(128, 0, 64),    RGB(255, 0, 128),
    RGB(128, 0, 0),     RGB(255, 128, 0),   RGB(0, 128, 0),     RGB(0, 128, 64),
    RGB(0, 0, 255),     RGB(0, 0, 160),     RGB(128, 0, 128),   RGB(128, 0, 255),
    RGB(64, 0, 0),      RGB(128, 64, 0),    RGB(0, 64, 0),      RGB(0, 64, 64),
    RGB(0, 0, 128),     RGB(0, 0, 64),      RGB(64, 0, 64),     RGB(64, 0, 128),
    RGB(0, 0, 0),       RGB(128, 128, 0),   RGB(128, 128, 64),  RGB(128, 128, 128),
    RGB(64, 128, 128),  RGB(192, 192, 192), RGB(64, 0, 64),     RGB(255, 255, 255),
};

// Lives on ChooseColor's stack while the window points to it. `custom` is the caller's own array,
// so changes to it last even when the dialog is cancelled. `result` stays 0 until a button or the
// close box ends the dialog.
struct DialogState {
  HWND hwnd = nullptr;
  COLORREF* custom = nullptr;
  int customChosen = 0;  // the custom swatch "Add to Custom Colors" writes
  int result = 0;
};

// Row 1, column 2 starts at left 10 + 2 * 24 = 58 and top 10 + 24 = 34. Painting and hit testing
// both use it, so they cannot drift apart.
RECT SwatchRect(int row, int column) {
  const int left = kMargin + column * (kSwatch + kGap);
  const int top = kMargin + row * (kSwatch + kGap);
  return {left, top, left + kSwatch, top + kSwatch};
}
constexpr int kCustomFirstRow = kBasicRows + 1;  // a blank row between the two sets
// The last column has no gap after it, so one is taken off: 10 + 8 * 24 - 4 = 198.
constexpr int kSwatchesRight = kMargin + kColumns * (kSwatch + kGap) - kGap;
constexpr int kSwatchesBottom = kMargin + (kCustomFirstRow + kCustomRows) * (kSwatch + kGap) - kGap;
constexpr int kFieldsLeft = kSwatchesRight + 2 * kMargin;

// Null until CreateDialogWindow stores the state, and again once ChooseColor detaches it.
DialogState* StateOf(HWND hwnd) {
  return reinterpret_cast<DialogState*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
}

// Turns whatever was typed into a valid channel: an empty field or one starting with letters gives
// 0, "-5" gives 0 and "300" gives 255. The field itself keeps the typed text.
int FieldValue(HWND dialog, int id) {
  WCHAR text[16] = {};
  GetWindowText(GetDlgItem(dialog, id), text, 16);
  return std::clamp(std::atoi(Utf16ToUtf8(text).c_str()), 0, 255);
}

// The fields are the only store of the current colour; the preview and the final result are both
// read from here.
COLORREF FieldsColour(HWND dialog) {
  return RGB(static_cast<BYTE>(FieldValue(dialog, kColourRedId)),
             static_cast<BYTE>(FieldValue(dialog, kColourGreenId)),
             static_cast<BYTE>(FieldValue(dialog, kColourBlueId)));
}

void ShowInFields(HWND dialog, COLORREF colour) {
  const int values[] = {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
  const int ids[] = {kColourRedId, kColourGreenId, kColourBlueId};
  for (int i = 0; i < 3; ++i)
    SetWindowText(GetDlgItem(dialog, ids[i]), Utf8ToUtf16(std::to_string(values[i])).c_str());
}

void FillSwatch(HDC dc, const RECT& r, COLORREF colour, bool chosen) {
  HBRUSH fill = CreateSolidBrush(colour);
  FillRect(dc, &r, fill);
  DeleteObject(fill);
  // The frame is drawn over the fill, black for the chosen custom swatch and grey for the others.
  HBRUSH frame = CreateSolidBrush(chosen ? RGB(0, 0, 0) : RGB(128, 128, 128));
  FrameRect(dc, &r, frame);
  DeleteObject(frame);
}

// Sits in field row 4, at top 10 + 4 * 27 = 118, leaving one row blank below the three fields.
RECT PreviewRect() {
  const int top = kMargin + 4 * (kRow + kGap);
  return {kFieldsLeft, top, kFieldsLeft + kLabelW + kFieldW, top + 2 * kRow};
}

void Paint(HWND hwnd, const DialogState& s) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  for (int i = 0; i < kColumns * kBasicRows; ++i)
    FillSwatch(dc, SwatchRect(i / kColumns, i % kColumns), kBasicColours[i], false);
  for (int i = 0; i < kCustomCount; ++i)
    FillSwatch(dc, SwatchRect(kCustomFirstRow + i / kColumns, i % kColumns), s.custom[i],
               i == s.customChosen);
  // Reads the fields at paint time, so invalidating the window is enough to update the preview.
  FillSwatch(dc, PreviewRect(), FieldsColour(hwnd), false);
  EndPaint(hwnd, &ps);
}

// The right and bottom edges are outside, as in RECT, and a click in the gap between swatches
// matches none.
bool Inside(const RECT& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// A basic swatch puts its colour into the fields; a custom one too, and becomes the one
// "Add to Custom Colors" writes.
void OnClick(HWND hwnd, DialogState* s, int x, int y) {
  // Index 10 is row 1, column 2, the same mapping as in Paint; the two must stay alike or a click
  // would pick another colour than the one shown.
  for (int i = 0; i < kColumns * kBasicRows; ++i) {
    if (Inside(SwatchRect(i / kColumns, i % kColumns), x, y))
      return ShowInFields(hwnd, kBasicColours[i]);
  }
  for (int i = 0; i < kCustomCount; ++i) {
    if (!Inside(SwatchRect(kCustomFirstRow + i / kColumns, i % kColumns), x, y)) continue;
    s->customChosen = i;
    ShowInFields(hwnd, s->custom[i]);
    // Moves the black frame to the new swatch. No erase is needed, as each swatch is repainted in
    // full.
    InvalidateRect(hwnd, nullptr, FALSE);
    return;
  }
}

// OK and Cancel end the dialog; "Add to Custom Colors" writes the chosen custom swatch and
// moves on to the next; a typed value shows in the colour swatch at once.
void OnCommand(HWND hwnd, DialogState* s, int id, int code) {
  if (id == IDOK || id == IDCANCEL) {
    // Only records the outcome; the window must survive until ChooseColor has read the fields.
    s->result = id;
  } else if (id == kColourAddCustomId) {
    s->custom[s->customChosen] = FieldsColour(hwnd);
    // Wraps from the last swatch, 15, to 0, so repeated additions go round and overwrite the
    // oldest positions.
    s->customChosen = (s->customChosen + 1) % kCustomCount;
    InvalidateRect(hwnd, nullptr, FALSE);
  } else if (code == EN_CHANGE) {
    InvalidateRect(hwnd, nullptr, FALSE);
  }
}

LRESULT DialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  DialogState* s = StateOf(hwnd);
  // Covers messages sent while the window is being created and while it is being destroyed.
  if (!s) return DefWindowProc(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_PAINT:
      Paint(hwnd, *s);
      return 0;
    case WM_LBUTTONDOWN:
      OnClick(hwnd, s, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return 0;
    case WM_COMMAND:
      OnCommand(hwnd, s, LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_CLOSE:
      // Not passed on to DefWindowProc, which would destroy the window before ChooseColor has read
      // its fields.
      s->result = IDCANCEL;
      return 0;
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

// Places a label and its edit field side by side. The label's id is 0 because nothing looks it up.
void AddField(HWND dialog, int row, const WCHAR* label, int id) {
  const int top = kMargin + row * (kRow + kGap);
  DialogChild(dialog, u"STATIC", label, SS_LEFT | SS_CENTERIMAGE,
              {kFieldsLeft, top, kFieldsLeft + kLabelW, top + kRow}, 0);
  DialogChild(dialog, u"EDIT", u"", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL,
              {kFieldsLeft + kLabelW, top, kFieldsLeft + kLabelW + kFieldW, top + kRow}, id);
}

HWND CreateDialogWindow(DialogState* s, COLORREF initial) {
  const int clientW = kFieldsLeft + kLabelW + kFieldW + kMargin;
  const int buttonsTop = kSwatchesBottom + kMargin;
  const int clientH = buttonsTop + kRow + kMargin;
  HWND dialog = CreateCentredDialog(kColourDialogClass, u"Color", clientW, clientH);
  s->hwnd = dialog;
  // Comes before the child controls are made, so any notification they send finds the state in
  // place.
  SetWindowLongPtr(dialog, GWLP_USERDATA, reinterpret_cast<std::intptr_t>(s));
  AddField(dialog, 0, u"Red:", kColourRedId);
  AddField(dialog, 1, u"Green:", kColourGreenId);
  AddField(dialog, 2, u"Blue:", kColourBlueId);
  ShowInFields(dialog, initial);
  // The buttons are laid out from the right edge: with a client 354 wide, Cancel starts at 264 and
  // OK at 174, and the remaining span from 10 to 164 goes to the custom colour button.
  const int cancelLeft = clientW - kMargin - kButtonW;
  const int okLeft = cancelLeft - kMargin - kButtonW;
  DialogChild(dialog, u"BUTTON", u"Add to Custom Colors", BS_PUSHBUTTON | WS_TABSTOP,
              {kMargin, buttonsTop, okLeft - kMargin, buttonsTop + kRow}, kColourAddCustomId);
  HWND ok = DialogChild(dialog, u"BUTTON", u"OK", BS_DEFPUSHBUTTON | WS_TABSTOP,
                        {okLeft, buttonsTop, okLeft + kButtonW, buttonsTop + kRow}, IDOK);
  DialogChild(dialog, u"BUTTON", u"Cancel", BS_PUSHBUTTON | WS_TABSTOP,
              {cancelLeft, buttonsTop, cancelLeft + kButtonW, buttonsTop + kRow}, IDCANCEL);
  ShowWindow(dialog, SW_SHOW);
  SetActiveWindow(dialog);
  SetFocus(ok);
  return dialog;
}

}  // namespace

// Runs the dialog modally and returns TRUE only for OK. A missing structure or custom colour array
// gives FALSE before any window is made.
BOOL ChooseColor(CHOOSECOLOR* cc) {
  if (!cc || !cc->lpCustColors) return FALSE;
  EnsureSystemClasses();
  RegisterDialogClass(kColourDialogClass, DialogProc);
  DialogState s;
  s.custom = cc->lpCustColors;
  // Remembered so that an owner the caller had already disabled is not enabled afterwards.
  const bool ownerWasEnabled = cc->hwndOwner && IsWindowEnabled(cc->hwndOwner);
  if (ownerWasEnabled) EnableWindow(cc->hwndOwner, FALSE);
  // Without CC_RGBINIT the fields start at black, whatever `rgbResult` holds.
  CreateDialogWindow(&s, cc->Flags & CC_RGBINIT ? cc->rgbResult : RGB(0, 0, 0));
  RunDialogLoop(s.hwnd, s.result);
  // Must be read before DestroyWindow, since the edit fields go with the dialog.
  const COLORREF chosen = FieldsColour(s.hwnd);
  // The owner is enabled before the dialog goes, so that activation can return to it rather than
  // to another window.
  if (ownerWasEnabled) EnableWindow(cc->hwndOwner, TRUE);
  // The state is a local of this function; detaching it sends the messages of destruction to
  // DefWindowProc.
  SetWindowLongPtr(s.hwnd, GWLP_USERDATA, 0);
  DestroyWindow(s.hwnd);
  // `rgbResult` is left untouched unless OK was pressed.
  if (s.result != IDOK) return FALSE;
  cc->rgbResult = chosen;
  return TRUE;
}

}  // namespace platform
