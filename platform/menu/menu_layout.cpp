// Measuring and drawing menus: popup menus in a column, the menu bar in a row.
//
// Item text is "label\tshortcut": the label is drawn with its '&' mnemonic underlined, the
// shortcut right-aligned in a column of its own.
#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/gdi/gui_font_measure.h"
#include "platform/gdi/system_colours.h"
#include "platform/menu/menu_model.h"
#include "platform/window/window.h"

namespace platform::menus {
namespace {

// Pixel sizes shared by measuring and drawing. A change to one moves both the space reserved in
// PopupItemRects and the place where DrawPopup and DrawItemText put things.
constexpr int kBorder = 2;
constexpr int kCheckColumn = 22;
constexpr int kShortcutGap = 24;
// Holds the submenu arrow, and keeps the shortcut column clear of it.
constexpr int kRightPad = 18;
constexpr int kBarPad = 6;

std::u16string Label(const std::u16string& text) {
  // Without a tab, find returns npos and substr takes the whole text. "Save\tCtrl+S" gives "Save"
  // here and "Ctrl+S" from Shortcut.
  return text.substr(0, text.find(u'\t'));
}

std::u16string Shortcut(const std::u16string& text) {
  std::size_t tab = text.find(u'\t');
  return tab == std::u16string::npos ? std::u16string() : text.substr(tab + 1);
}

// Menu text is measured on one line, without wrapping.
int Width(const gdi::GuiFontMeasure& measure, const std::u16string& text) {
  return measure.Extent(text, 0, DT_SINGLELINE).cx;
}

void DrawCheck(HDC dc, int x, int y) {
  // A tick: down-right for three pixels, then up-right for four, two pixels thick.
  for (int t = 0; t < 2; ++t) {
    // The second pass repeats the stroke one pixel lower, which gives the tick its thickness.
    MoveToEx(dc, x, y + 2 + t, nullptr);
    LineTo(dc, x + 3, y + 5 + t);
    LineTo(dc, x + 8, y + t);
  }
}

void DrawArrow(HDC dc, int x, int y) {
  // Vertical lines that shrink from both ends as they move right: the first runs from y to y + 8,
  // the last from y + 3 to y + 5, forming a triangle that points right.
  for (int i = 0; i < 4; ++i) {
    MoveToEx(dc, x + i, y + i, nullptr);
    LineTo(dc, x + i, y + 8 - i);
  }
}

void DrawItemText(HDC dc, const Item& it, RECT r, COLORREF colour) {
  SetTextColor(dc, colour);
  SetBkMode(dc, TRANSPARENT);
  std::u16string label = Label(it.text);
  std::u16string shortcut = Shortcut(it.text);
  RECT lr{r.left + kCheckColumn, r.top, r.right, r.bottom};
  DrawText(dc, label.c_str(), static_cast<int>(label.size()), &lr, DT_SINGLELINE | DT_VCENTER);
  if (!shortcut.empty()) {
    RECT sr{r.left, r.top, r.right - kRightPad, r.bottom};
    // DT_NOPREFIX makes an '&' in the shortcut print as itself, whereas in the label it marks the
    // mnemonic.
    DrawText(dc, shortcut.c_str(), static_cast<int>(shortcut.size()), &sr,
             DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
  }
}

}  // namespace

// Works in two passes, since all rows share a width that depends on the widest label and the
// widest shortcut. Separators get a rectangle too, so index i here is item i of the menu; hit
// testing and drawing rely on that.
std::vector<RECT> PopupItemRects(const Menu& menu, SIZE* size) {
  gdi::GuiFontMeasure measure;
  int labels = 0, shortcuts = 0;
  for (const Item& it : menu.items) {
    if (it.separator) continue;
    labels = std::max(labels, Width(measure, Label(it.text)));
    std::u16string s = Shortcut(it.text);
    if (!s.empty()) shortcuts = std::max(shortcuts, Width(measure, s));
  }
  // With labels up to 60 wide and shortcuts up to 40, this is 4 + 22 + 60 + 24 + 40 + 18 = 168.
  // The gap is added only if some item has a shortcut.
  int width =
      kBorder * 2 + kCheckColumn + labels + (shortcuts ? kShortcutGap + shortcuts : 0) + kRightPad;
  width = std::max(width, 80);
  std::vector<RECT> rects;
  int y = kBorder;
  for (const Item& it : menu.items) {
    int h = it.separator ? kPopupSeparatorHeight : kPopupItemHeight;
    rects.push_back({kBorder, y, width - kBorder, y + h});
    y += h;
  }
  // An item, a separator and an item occupy 2 to 22, 22 to 30 and 30 to 50, so the height is 52
  // with the bottom border.
  if (size) *size = {width, y + kBorder};
  return rects;
}

std::vector<RECT> BarItemRects(const Menu& menu, int barWidth, int barHeight) {
  gdi::GuiFontMeasure measure;
  std::vector<RECT> rects;
  int x = 0;
  for (const Item& it : menu.items) {
    int w = Width(measure, Label(it.text)) + 2 * kBarPad;
    // The right edge stops at the bar's end: in a bar 100 wide, an item 40 wide starting at 80
    // gets 80 to 100.
    rects.push_back({x, 0, std::min(x + w, barWidth), barHeight});
    x += w;
  }
  return rects;
}

// Lays the menu out afresh through PopupItemRects, the same function hit testing uses, so the
// picture and the clickable areas agree. The caller holds MenuLock() so the items cannot change
// meanwhile. A hot of -1 highlights nothing.
void DrawPopup(HDC dc, const Menu& menu, int hot) {
  SIZE size;
  std::vector<RECT> rects = PopupItemRects(menu, &size);
  RECT all{0, 0, size.cx, size.cy};
  FillRect(dc, &all, SystemColourBrush(COLOR_MENU));
  FrameRect(dc, &all, SystemColourBrush(COLOR_BTNSHADOW));
  HPEN shadow = CreatePen(PS_SOLID, 1, SystemColour(COLOR_BTNSHADOW));
  HGDIOBJ oldPen = SelectObject(dc, shadow);
  HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  for (std::size_t i = 0; i < menu.items.size(); ++i) {
    const Item& it = menu.items[i];
    RECT r = rects[i];
    if (it.separator) {
      int y = (r.top + r.bottom) / 2;
      MoveToEx(dc, r.left + 2, y, nullptr);
      LineTo(dc, r.right - 2, y);
      continue;
    }
    // A greyed item is not highlighted even when it is the hot one, and its grey text colour takes
    // precedence below.
    bool isHot = static_cast<int>(i) == hot && !(it.state & MFS_GRAYED);
    if (isHot) FillRect(dc, &r, SystemColourBrush(COLOR_HIGHLIGHT));
    COLORREF colour = (it.state & MFS_GRAYED) ? SystemColour(COLOR_GRAYTEXT)
                      : isHot                 ? SystemColour(COLOR_HIGHLIGHTTEXT)
                                              : SystemColour(COLOR_MENUTEXT);
    // The tick and arrow are drawn with the selected pen, so each item gets a pen in its text
    // colour.
    HPEN ink = CreatePen(PS_SOLID, 1, colour);
    SelectObject(dc, ink);
    if (it.state & MFS_CHECKED) DrawCheck(dc, r.left + 7, r.top + 6);
    if (it.submenu) DrawArrow(dc, r.right - 10, r.top + 6);
    // Deselects the item's pen before it is deleted, since GDI objects must not be deleted while
    // selected. It also restores the colour that a following separator line needs.
    SelectObject(dc, shadow);
    DeleteObject(ink);
    DrawItemText(dc, it, r, colour);
  }
  SelectObject(dc, oldFont);
  // The caller's pen goes back first, so that the shadow pen is no longer selected when it is
  // deleted.
  SelectObject(dc, oldPen);
  DeleteObject(shadow);
}

void DrawBar(HDC dc, const Menu& menu, const RECT& bar) {
  FillRect(dc, &bar, SystemColourBrush(COLOR_MENU));
  std::vector<RECT> rects = BarItemRects(menu, bar.right - bar.left, bar.bottom - bar.top);
  HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  for (std::size_t i = 0; i < menu.items.size(); ++i) {
    const Item& it = menu.items[i];
    // BarItemRects measures from the bar's own left edge, so bar.left is added to place the items
    // in the device context.
    RECT r{bar.left + rects[i].left, bar.top, bar.left + rects[i].right, bar.bottom};
    SetTextColor(
        dc, (it.state & MFS_GRAYED) ? SystemColour(COLOR_GRAYTEXT) : SystemColour(COLOR_MENUTEXT));
    // Only the label is shown in a bar; a shortcut part is neither measured nor drawn.
    std::u16string label = Label(it.text);
    DrawText(dc, label.c_str(), static_cast<int>(label.size()), &r,
             DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  }
  SelectObject(dc, oldFont);
}

}  // namespace platform::menus
