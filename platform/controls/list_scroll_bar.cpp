/*
 * Converts a list's row count, visible count and top row into rectangles, and pointer positions
 * back into scroll actions. Layout comes first: hit testing, dragging and drawing all read the
 * rectangles it produces, so what is pressed matches what is shown. TopForThumb reverses the
 * layout's thumb offset. Nothing is kept between calls, so the caller lays the bar out again after
 * a change.
 */
#include "platform/controls/list_scroll_bar.h"

#include <algorithm>

#include "platform/controls/control_classes.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/system_colours.h"
#include "platform/rect.h"

namespace platform::controls {
namespace {

// Keeps the thumb large enough to grab in a very long list.
constexpr int kMinThumb = 8;
constexpr int kArrowRows = 4;  // the arrow glyph's height; its base is twice as wide, less one

int MostTop(const ListScroll& scroll) {
  return std::max(0, scroll.rows - scroll.visible);
}

// Rows of the glyph from its point to its base, centred in `box`.
void DrawArrow(HDC dc, const RECT& box, bool up) {
  HPEN pen = CreatePen(PS_SOLID, 1, SystemColour(COLOR_BTNTEXT));
  HGDIOBJ old = SelectObject(dc, pen);
  const int cx = (box.left + box.right) / 2;
  // In a box from 0 to 16 the centre is 8: the up arrow runs from its point at 6 down to 9, the
  // down arrow from 9 up to 6.
  const int pointY = (box.top + box.bottom) / 2 + (up ? -kArrowRows / 2 : kArrowRows / 2 - 1);
  for (int i = 0; i < kArrowRows; ++i) {
    const int y = up ? pointY + i : pointY - i;
    MoveToEx(dc, cx - i, y, nullptr);
    // LineTo leaves out its end pixel, hence the + 1; the rows are 1, 3, 5 and 7 pixels wide.
    LineTo(dc, cx + i + 1, y);
  }
  // The pen must be out of the device context before it is deleted.
  SelectObject(dc, old);
  DeleteObject(pen);
}

void DrawButton(HDC dc, const RECT& r) {
  FillRect(dc, &r, SystemColourBrush(COLOR_BTNFACE));
  DrawEdge3D(dc, r, false);
}

}  // namespace

bool NeedsScrollBar(const ListScroll& scroll) {
  return scroll.rows > scroll.visible;
}

ScrollBarParts LayOutScrollBar(RECT client, const ListScroll& scroll) {
  ScrollBarParts parts;
  parts.bar = {std::max(client.left, client.right - kScrollBarWidth), client.top, client.right,
               client.bottom};
  // In a low client the two arrows split the height, and the trough may shrink to nothing.
  const int arrow = std::min(kScrollBarWidth, (client.bottom - client.top) / 2);
  parts.up = {parts.bar.left, client.top, client.right, client.top + arrow};
  parts.down = {parts.bar.left, client.bottom - arrow, client.right, client.bottom};
  const int trough = parts.down.top - parts.up.bottom;
  const int rows = std::max(1, scroll.rows);
  // A trough of 100 with 5 of 20 rows visible gives a length of 25. At top 6 of at most 15 the
  // offset is 75 * 6 / 15 = 30.
  const int length = std::min(trough, std::max(kMinThumb, trough * scroll.visible / rows));
  const int most = MostTop(scroll);
  const int offset = most > 0 ? (trough - length) * std::clamp(scroll.top, 0, most) / most : 0;
  parts.thumb = {parts.bar.left, parts.up.bottom + offset, client.right,
                 parts.up.bottom + offset + length};
  return parts;
}

ScrollBarHit HitScrollBar(const ScrollBarParts& parts, POINT point) {
  if (!Contains(parts.bar, point)) return ScrollBarHit::kNone;
  if (Contains(parts.up, point)) return ScrollBarHit::kLineUp;
  if (Contains(parts.down, point)) return ScrollBarHit::kLineDown;
  // The arrows are already ruled out, so y alone decides between trough and thumb.
  if (point.y < parts.thumb.top) return ScrollBarHit::kPageUp;
  if (point.y >= parts.thumb.bottom) return ScrollBarHit::kPageDown;
  return ScrollBarHit::kThumb;
}

int TopForThumb(const ScrollBarParts& parts, const ListScroll& scroll, int thumbTop) {
  const int travel = (parts.down.top - parts.up.bottom) - (parts.thumb.bottom - parts.thumb.top);
  // A thumb that fills the trough cannot move, and the division below needs a positive travel.
  if (travel <= 0) return 0;
  const int moved = std::clamp(thumbTop - parts.up.bottom, 0, travel);
  // Adding half the travel rounds to the nearest row: with travel 75 and 15 as the last top, 32
  // pixels give row 6 and 33 give row 7.
  return (moved * MostTop(scroll) + travel / 2) / travel;
}

void DrawScrollBar(HDC dc, const ScrollBarParts& parts) {
  FillRect(dc, &parts.bar, SystemColourBrush(COLOR_SCROLLBAR));
  DrawButton(dc, parts.up);
  DrawArrow(dc, parts.up, true);
  DrawButton(dc, parts.down);
  DrawArrow(dc, parts.down, false);
  DrawButton(dc, parts.thumb);
}

}  // namespace platform::controls
