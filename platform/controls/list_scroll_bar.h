// The LISTBOX control's vertical scroll bar: where its parts lie, what a press on it means,
// and how it is drawn. It stands at the right of the list's client area whenever the rows
// outgrow the list; the rows are drawn beside it.
#pragma once

#include "platform/types.h"

namespace platform::controls {

constexpr int kScrollBarWidth = 16;

// The rows of a list and the part of them in view; `top` runs from 0 to rows - visible.
struct ListScroll {
  int rows = 0;
  int visible = 1;
  int top = 0;
};

bool NeedsScrollBar(const ListScroll& scroll);

// Client rectangles of the parts; the thumb's length shows the part in view, its place `top`.
struct ScrollBarParts {
  RECT bar, up, down, thumb;
};
ScrollBarParts LayOutScrollBar(RECT client, const ListScroll& scroll);

enum class ScrollBarHit { kNone, kLineUp, kLineDown, kPageUp, kPageDown, kThumb };
ScrollBarHit HitScrollBar(const ScrollBarParts& parts, POINT point);

// The top row that puts the thumb's top edge at client y `thumbTop`, within the rows.
int TopForThumb(const ScrollBarParts& parts, const ListScroll& scroll, int thumbTop);

void DrawScrollBar(HDC dc, const ScrollBarParts& parts);

}  // namespace platform::controls
