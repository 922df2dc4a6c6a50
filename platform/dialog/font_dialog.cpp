// The font chooser window: a face field over the list of installed faces, the style list, the
// size field, two effect toggles, the sample and the OK and Cancel buttons. Every change of
// the choice redraws the sample.
#include "platform/dialog/font_dialog.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "platform/controls/controls.h"
#include "platform/dialog/dialog_window.h"
#include "platform/gdi/font_faces.h"
#include "platform/text/codepage.h"
#include "platform/window/window.h"

namespace platform {
namespace {

constexpr int kWidth = 420;
constexpr int kHeight = 330;
constexpr int kMargin = 10;
constexpr int kRow = 23;
constexpr int kPointsPerInch = 72;
constexpr int kPixelsPerInch = 96;
constexpr char16_t kSampleClass[] = u"FontSample";
constexpr char16_t kSampleText[] = u"AaBbYyZz あア亜";

// The defaults hold when the caller gives no starting font. The face is then empty, and OK does
// nothing until one is typed or picked.
struct Choice {
  std::u16string face;
  int style = 0;  // index into kFontDialogStyles
  int points = 12;
  bool underline = false;
  bool strikeOut = false;
};

// Lives on ChooseFont's stack and is reached through the dialog's user data. A non-zero `result`
// ends the modal loop.
struct DialogState {
  HWND hwnd = nullptr;
  Choice choice;
  COLORREF colour = 0;
  int result = 0;
};

ShownByDialogs<FontDialogShown>& Shown() {
  static ShownByDialogs<FontDialogShown> shown;
  return shown;
}

// A style index packs two flags: 2 for bold and 1 for italic. So 0 is neither, 1 italic, 2 bold
// and 3 both; the order of kFontDialogStyles has to agree with this.
bool IsBold(int style) {
  return style >= 2;
}
bool IsItalic(int style) {
  return style % 2 == 1;
}

// Turns a height in pixels, of either sign, into points at 96 pixels an inch, adding half the
// divisor to round. 16 pixels give (1152 + 48) / 96 = 12. A height of 0 names no size and takes
// 12.
int PointsOf(const LOGFONT& lf) {
  const int pixels = std::abs(static_cast<int>(lf.lfHeight));
  if (pixels == 0) return 12;
  return std::max(1, (pixels * kPointsPerInch + kPixelsPerInch / 2) / kPixelsPerInch);
}

// The reverse of PointsOf: 12 points give (1152 + 36) / 72 = 16, returned as -16. In a LOGFONT a
// negative height means the character height rather than that of the cell.
LONG HeightOf(int points) {
  return -static_cast<LONG>((points * kPixelsPerInch + kPointsPerInch / 2) / kPointsPerInch);
}

Choice ChoiceOf(const LOGFONT& lf) {
  Choice c;
  c.face = lf.lfFaceName;
  // Weights from FW_SEMIBOLD up count as bold. WriteChoice knows only FW_NORMAL and FW_BOLD, so a
  // semibold font comes back from the dialog as bold.
  c.style = (lf.lfWeight >= FW_SEMIBOLD ? 2 : 0) + (lf.lfItalic ? 1 : 0);
  c.points = PointsOf(lf);
  c.underline = lf.lfUnderline != 0;
  c.strikeOut = lf.lfStrikeOut != 0;
  return c;
}

// Writes the fields the dialog lets one choose, and resets the width; the others keep what the
// caller's LOGFONT holds.
void WriteChoice(const Choice& c, LOGFONT* lf) {
  std::fill(std::begin(lf->lfFaceName), std::end(lf->lfFaceName), 0);
  // A longer face name is cut so that the last unit stays 0 from the fill above and ends the
  // string.
  const std::size_t n = std::min<std::size_t>(c.face.size(), LF_FACESIZE - 1);
  std::copy_n(c.face.begin(), n, lf->lfFaceName);
  lf->lfWeight = IsBold(c.style) ? FW_BOLD : FW_NORMAL;
  lf->lfItalic = static_cast<BYTE>(IsItalic(c.style) ? 1 : 0);
  lf->lfUnderline = static_cast<BYTE>(c.underline ? 1 : 0);
  lf->lfStrikeOut = static_cast<BYTE>(c.strikeOut ? 1 : 0);
  lf->lfHeight = HeightOf(c.points);
  lf->lfWidth = 0;
}

std::u16string ControlText(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  std::u16string text(static_cast<std::size_t>(GetWindowTextLength(control)) + 1, u'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowText(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The effects are plain push buttons, so their state is shown in the caption, as in "[x]
// Underline".
std::u16string ToggleText(const char16_t* name, bool on) {
  return std::u16string(on ? u"[x] " : u"[ ] ") + name;
}

void Publish(const DialogState& s) {
  FontDialogShown shown;
  shown.face = s.choice.face;
  shown.style = kFontDialogStyles[s.choice.style];
  // The size as typed, which can differ from the points read from it: "12pt" is published as it
  // stands while the choice holds 12.
  shown.size = ControlText(s.hwnd, kFontDialogSizeId);
  shown.underline = s.choice.underline;
  shown.strikeOut = s.choice.strikeOut;
  Shown().Publish(s.hwnd, std::move(shown));
}

// Brings everything that depends on the choice up to date: toggle captions, sample and published
// state. A handler that changes s->choice calls it afterwards, or the window would go on showing
// the old choice.
void ChoiceChanged(DialogState* s) {
  SetWindowText(GetDlgItem(s->hwnd, kFontDialogUnderlineId),
                ToggleText(u"Underline", s->choice.underline).c_str());
  SetWindowText(GetDlgItem(s->hwnd, kFontDialogStrikeOutId),
                ToggleText(u"Strikeout", s->choice.strikeOut).c_str());
  InvalidateRect(GetDlgItem(s->hwnd, kFontDialogSampleId), nullptr, TRUE);
  Publish(*s);
}

DialogState* StateOf(HWND hwnd) {
  return reinterpret_cast<DialogState*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
}

// The sample text centred on black, in the font chosen so far and the colour given.
void PaintSample(HWND sample) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(sample, &ps);
  RECT client;
  GetClientRect(sample, &client);
  FillRect(dc, &client, reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  // The sample finds the choice through its parent. While the dialog has no state attached, only
  // the black background is drawn.
  if (DialogState* s = StateOf(GetParent(sample))) {
    LOGFONT lf;
    // Uses the same conversion as the result, so the sample is drawn with the height, weight and
    // effects the caller gets after OK.
    WriteChoice(s->choice, &lf);
    HFONT font = CreateFontIndirect(&lf);
    HGDIOBJ previous = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, s->colour);
    DrawText(dc, kSampleText, -1, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // The font has to be out of the device context before it is deleted.
    SelectObject(dc, previous);
    DeleteObject(font);
  }
  EndPaint(sample, &ps);
}

LRESULT SampleProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_PAINT) {
    PaintSample(hwnd);
    return 0;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

void OnFaceListChange(DialogState* s) {
  HWND list = GetDlgItem(s->hwnd, kFontDialogFaceListId);
  const LRESULT row = SendMessage(list, LB_GETCURSEL, 0, 0);
  if (row < 0) return;
  std::u16string face(
      static_cast<std::size_t>(SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(row), 0)) + 1,
      u'\0');
  SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(face.data()));
  face.resize(face.size() - 1);
  SetWindowText(GetDlgItem(s->hwnd, kFontDialogFaceId), face.c_str());
  s->choice.face = std::move(face);
  ChoiceChanged(s);
}

void OnCommand(DialogState* s, WORD id, WORD code) {
  switch (id) {
    case IDOK:
      // OK does nothing while the face is empty or the size is not above zero, so the dialog stays
      // open.
      if (s->choice.points > 0 && !s->choice.face.empty()) s->result = IDOK;
      break;
    case IDCANCEL:
      s->result = IDCANCEL;
      break;
    case kFontDialogFaceListId:
      if (code == LBN_SELCHANGE) OnFaceListChange(s);
      break;
    case kFontDialogFaceId:
      if (code != EN_CHANGE) break;
      // A typed face is taken as it is, without looking it up among the installed ones, and the
      // selection in the face list does not follow it.
      s->choice.face = ControlText(s->hwnd, kFontDialogFaceId);
      ChoiceChanged(s);
      break;
    case kFontDialogStyleListId:
      if (code != LBN_SELCHANGE) break;
      // With no row selected LB_GETCURSEL is negative; the clamp makes that 0 and keeps the index
      // within the four styles.
      s->choice.style = static_cast<int>(
          std::clamp<LRESULT>(SendMessage(GetDlgItem(s->hwnd, id), LB_GETCURSEL, 0, 0), 0, 3));
      ChoiceChanged(s);
      break;
    case kFontDialogSizeId:
      if (code != EN_CHANGE) break;
      // atoi reads the leading digits: "12pt" gives 12, while an empty field or plain letters give
      // 0, which IDOK then refuses.
      s->choice.points = std::atoi(Utf16ToUtf8(ControlText(s->hwnd, id)).c_str());
      ChoiceChanged(s);
      break;
    case kFontDialogUnderlineId:
      s->choice.underline = !s->choice.underline;
      ChoiceChanged(s);
      break;
    case kFontDialogStrikeOutId:
      s->choice.strikeOut = !s->choice.strikeOut;
      ChoiceChanged(s);
      break;
    default:
      break;
  }
}

LRESULT DialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  DialogState* s = StateOf(hwnd);
  if (!s) return DefWindowProc(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_COMMAND:
      OnCommand(s, LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_CLOSE:
      s->result = IDCANCEL;
      return 0;
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

void RegisterClasses() {
  static std::once_flag once;
  // RegisterDialogClass keeps track of its own names, but the sample class is registered directly
  // and needs this guard against a second call.
  std::call_once(once, [] {
    RegisterDialogClass(kFontDialogClass, DialogProc);
    WNDCLASSEX sample;
    sample.lpfnWndProc = SampleProc;
    sample.lpszClassName = kSampleClass;
    sample.hCursor = IDC_ARROW;
    RegisterClassEx(&sample);
  });
}

// Appends in order, so that a row number equals the index in `rows`; SelectFace and the style
// handler count on it.
void AddRows(HWND list, const std::vector<std::u16string>& rows) {
  for (const std::u16string& row : rows)
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
}

void SelectFace(HWND list, const std::vector<std::u16string>& faces, const std::u16string& face) {
  const auto it = std::find(faces.begin(), faces.end(), face);
  // The match is exact, case included. A face that is not installed selects no row but stays in
  // the face field.
  if (it != faces.end())
    SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(it - faces.begin()), 0);
}

void CreateControls(DialogState* s) {
  HWND d = s->hwnd;
  const int listTop = kMargin + 2 * kRow + 4;
  const int styleLeft = 210, sizeLeft = 330, right = kWidth - kMargin;
  // The labels share the id -1, as nothing looks them up.
  DialogChild(d, u"STATIC", u"Font:", SS_LEFT, {kMargin, kMargin, 200, kMargin + kRow}, -1);
  DialogChild(d, u"EDIT", s->choice.face.c_str(), WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL,
              {kMargin, kMargin + kRow, 200, kMargin + 2 * kRow}, kFontDialogFaceId);
  HWND faces = DialogChild(d, u"LISTBOX", u"", WS_BORDER | WS_TABSTOP, {kMargin, listTop, 200, 200},
                           kFontDialogFaceListId);
  const std::vector<std::u16string> installed = InstalledFontFaces();
  AddRows(faces, installed);
  SelectFace(faces, installed, s->choice.face);
  DialogChild(d, u"STATIC", u"Style:", SS_LEFT, {styleLeft, kMargin, 320, kMargin + kRow}, -1);
  HWND styles = DialogChild(d, u"LISTBOX", u"", WS_BORDER | WS_TABSTOP,
                            {styleLeft, kMargin + kRow, 320, kMargin + kRow + 4 * 16 + 2},
                            kFontDialogStyleListId);
  AddRows(styles, {std::begin(kFontDialogStyles), std::end(kFontDialogStyles)});
  SendMessage(styles, LB_SETCURSEL, static_cast<WPARAM>(s->choice.style), 0);
  DialogChild(d, u"STATIC", u"Size:", SS_LEFT, {sizeLeft, kMargin, right, kMargin + kRow}, -1);
  DialogChild(d, u"EDIT", Utf8ToUtf16(std::to_string(s->choice.points)).c_str(),
              WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL,
              {sizeLeft, kMargin + kRow, right, kMargin + 2 * kRow}, kFontDialogSizeId);
  DialogChild(d, u"BUTTON", u"", BS_PUSHBUTTON | WS_TABSTOP, {styleLeft, 140, 320, 140 + kRow},
              kFontDialogUnderlineId);
  DialogChild(d, u"BUTTON", u"", BS_PUSHBUTTON | WS_TABSTOP, {styleLeft, 170, 320, 170 + kRow},
              kFontDialogStrikeOutId);
  CreateWindowEx(0, kSampleClass, u"", WS_CHILD | WS_VISIBLE | WS_BORDER, kMargin, 210,
                 kWidth - 2 * kMargin, 70, d,
                 reinterpret_cast<HMENU>(static_cast<std::intptr_t>(kFontDialogSampleId)), nullptr,
                 nullptr);
  const int buttonsTop = kHeight - kMargin - kRow;
  DialogChild(d, u"BUTTON", u"OK", BS_DEFPUSHBUTTON | WS_TABSTOP,
              {240, buttonsTop, 320, buttonsTop + kRow}, IDOK);
  DialogChild(d, u"BUTTON", u"Cancel", BS_PUSHBUTTON | WS_TABSTOP,
              {sizeLeft, buttonsTop, right, buttonsTop + kRow}, IDCANCEL);
}

}  // namespace

BOOL ChooseFont(CHOOSEFONT* cf) {
  if (!cf || !cf->lpLogFont) return FALSE;
  EnsureSystemClasses();
  RegisterClasses();
  DialogState s;
  // Without the flag the contents of lpLogFont are not read here and the dialog starts from
  // Choice's defaults.
  if (cf->Flags & CF_INITTOLOGFONTSTRUCT) s.choice = ChoiceOf(*cf->lpLogFont);
  s.colour = cf->rgbColors;
  {
    DisabledOwner disabled(cf->hwndOwner);
    s.hwnd = CreateCentredDialog(kFontDialogClass, u"Font", kWidth, kHeight);
    CreateControls(&s);
    // Attached only after the controls exist, so notifications sent while they are filled find no
    // state and cannot alter the choice. ChoiceChanged then gives the toggles their first captions
    // and publishes the starting state.
    SetWindowLongPtr(s.hwnd, GWLP_USERDATA, reinterpret_cast<std::intptr_t>(&s));
    ChoiceChanged(&s);
    ShowWindow(s.hwnd, SW_SHOW);
    SetActiveWindow(s.hwnd);
    SetFocus(GetDlgItem(s.hwnd, kFontDialogFaceId));
    RunDialogLoop(s.hwnd, s.result);
  }
  Shown().Forget(s.hwnd);
  // The state is a local here; once the pointer is cleared, messages sent by DestroyWindow no
  // longer reach it.
  SetWindowLongPtr(s.hwnd, GWLP_USERDATA, 0);
  DestroyWindow(s.hwnd);
  // Cancel, the close box and a loop ended by WM_QUIT all leave the caller's font and point size
  // as they were.
  if (s.result != IDOK) return FALSE;
  WriteChoice(s.choice, cf->lpLogFont);
  // In tenths of a point: 12 points are reported as 120.
  cf->iPointSize = s.choice.points * 10;
  return TRUE;
}

bool ShownByFontDialog(HWND dialog, FontDialogShown* shown) {
  return Shown().Read(dialog, shown);
}

}  // namespace platform
