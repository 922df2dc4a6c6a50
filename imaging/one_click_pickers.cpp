// The one-click pickers: a point, a row, a column, a placement. Each round after the pump:
// a point taken in an earlier round ends the pick; a move redraws the feedback at the pointer;
// a click erases it and takes the point; a cancel, while no point is taken, erases it and ends
// the pick.
#include <utility>

#include "guvkit.h"
#include "imagewindow/picking_reports.h"
#include "imaging/drawing.h"
#include "imaging/pick_session.h"
#include "imaging/point_pickers.h"

namespace {

constexpr char kPrompt[] = "Click a point";

BandPoints AtPointer() {
  return {MoveX, MoveY, MoveX, MoveY};
}

// Only the pickers with feedback (`follows`) look at the pointer's moves.
PickRound OneClickRound(RubberBand& band, bool follows, bool& taken, int* x, int* y) {
  if (taken) return PickRound::kPicked;
  PickRound outcome = PickRound::kWaiting;
  if (follows && MovePending != 0) {
    MovePending = 0;
    band.Show(AtPointer());
    outcome = PickRound::kChanged;
  }
  if (ClickPending != 0) {
    ClickPending = 0;
    band.Hide();
    *x = ClickX;
    *y = ClickY;
    taken = true;
    outcome = PickRound::kChanged;
  }
  if (CancelPending != 0 && !taken) {
    CancelPending = 0;
    band.Hide();
    return PickRound::kCancelled;
  }
  return outcome;
}

// The feedback, when there is one, is drawn at the pointer's last position as the pick
// starts, before any move.
int PickOneClick(int slot, int* x, int* y, RubberBand::Shape shape) {
  if (!PickableSlot(slot)) return kPickBadSlot;
  *x = 0;
  *y = 0;
  BeginPick(slot, kPrompt);
  const bool follows = static_cast<bool>(shape);
  RubberBand band(slot, std::move(shape));
  band.Show(AtPointer());
  bool taken = false;
  return WaitForPick(band, [&] { return OneClickRound(band, follows, taken, x, y); });
}

void RowShape(const BandPoints& at) {
  XorLine(0, at.y1, ImageSlotTable[CurrentImage].width - 1, at.y1);
}

void ColumnShape(const BandPoints& at) {
  XorLine(at.x1, 0, at.x1, ImageSlotTable[CurrentImage].height - 1);
}

// The box of a w x h bitmap centred on the pointer; the diagonals only when there is room for
// them to show inside it.
void PlacementShape(const BandPoints& at, int w, int h) {
  const int left = at.x1 - w / 2, top = at.y1 - h / 2;
  const int right = left + w - 1, bottom = top + h - 1;
  XorBox(left, top, right, bottom);
  if (w > 8 && h > 8) {
    XorLine(left + 1, top + 1, right - 1, bottom - 1);
    XorLine(right - 1, top + 1, left + 1, bottom - 1);
  }
}

}  // namespace

int PickPoint(int slot, int* x, int* y) {
  return PickOneClick(slot, x, y, nullptr);
}

int PickRow(int slot, int* x, int* y) {
  return PickOneClick(slot, x, y, RowShape);
}

int PickColumn(int slot, int* x, int* y) {
  return PickOneClick(slot, x, y, ColumnShape);
}

int PickPlacement(int slot, int w, int h, int* x, int* y) {
  return PickOneClick(slot, x, y, [w, h](const BandPoints& at) { PlacementShape(at, w, h); });
}
