// The two-click pickers: a rectangle, a line, a circle. A pick is in one of three states:
// waiting for the first point, holding it (the rubber band then runs from it to the pointer),
// done. Each round after the pump: done ends the pick; a click takes the first or the second
// point; a cancel ends the pick while no point is held, or else takes the first point back;
// otherwise a move while the first point is held stretches the band to the pointer.
#include <cmath>
#include <utility>

#include "core/status_field.h"
#include "imagewindow/picking_reports.h"
#include "imaging/drawing.h"
#include "imaging/pick_session.h"
#include "imaging/point_pickers.h"

namespace {

constexpr char kFirstPrompt[] = "Click the first point";
constexpr char kSecondPrompt[] = "Click the second point";

enum class Stage { kFirst, kSecond, kDone };

PickRound TwoClickRound(RubberBand& band, Stage& stage, BandPoints& points) {
  if (stage == Stage::kDone) return PickRound::kPicked;
  PickRound outcome = PickRound::kWaiting;
  if (ClickPending != 0 && stage == Stage::kFirst) {
    ClickPending = 0;
    points = {ClickX, ClickY, ClickX, ClickY};
    band.Show(points);
    SetStatusText(kSecondPrompt);
    stage = Stage::kSecond;
    outcome = PickRound::kChanged;
  } else if (ClickPending != 0 && stage == Stage::kSecond) {
    ClickPending = 0;
    band.Hide();
    points.x2 = ClickX;
    points.y2 = ClickY;
    stage = Stage::kDone;
    outcome = PickRound::kChanged;
  }
  if (CancelPending != 0 && stage != Stage::kDone) {
    CancelPending = 0;
    if (stage == Stage::kFirst) return PickRound::kCancelled;
    band.Hide();
    SetStatusText(kFirstPrompt);
    stage = Stage::kFirst;
    outcome = PickRound::kChanged;
  }
  if (outcome == PickRound::kWaiting && MovePending != 0 && stage == Stage::kSecond) {
    MovePending = 0;
    points.x2 = MoveX;
    points.y2 = MoveY;
    band.Show(points);
    outcome = PickRound::kChanged;
  }
  return outcome;
}

// The two points as the pick left them: both clicked, or what was held when Stop ended it.
BandPoints PickTwoPoints(int slot, RubberBand::Shape shape, int* result) {
  BandPoints points{};
  BeginPick(slot, kFirstPrompt);
  RubberBand band(slot, std::move(shape));
  Stage stage = Stage::kFirst;
  *result = WaitForPick(band, [&] { return TwoClickRound(band, stage, points); });
  return points;
}

void RectangleShape(const BandPoints& at) {
  XorBox(at.x1, at.y1, at.x2, at.y2);
}

void LineShape(const BandPoints& at) {
  XorLine(at.x1, at.y1, at.x2, at.y2);
}

// The distance from the centre (x1, y1) to (x2, y2), rounded to the nearest integer, halves up.
int Radius(const BandPoints& at) {
  const double dx = static_cast<double>(at.x2) - at.x1;
  const double dy = static_cast<double>(at.y2) - at.y1;
  return static_cast<int>(std::sqrt(dx * dx + dy * dy) + 0.5);
}

void CircleShape(const BandPoints& at) {
  XorCircle(at.x1, at.y1, Radius(at));
}

}  // namespace

int PickRectangle(int slot, int* x1, int* y1, int* x2, int* y2) {
  if (!PickableSlot(slot)) return kPickBadSlot;
  int result = kPicked;
  BandPoints p = PickTwoPoints(slot, RectangleShape, &result);
  if (p.x1 > p.x2) std::swap(p.x1, p.x2);
  if (p.y1 > p.y2) std::swap(p.y1, p.y2);
  *x1 = p.x1;
  *y1 = p.y1;
  *x2 = p.x2;
  *y2 = p.y2;
  return result;
}

int PickLine(int slot, int* x1, int* y1, int* x2, int* y2) {
  if (!PickableSlot(slot)) return kPickBadSlot;
  int result = kPicked;
  const BandPoints p = PickTwoPoints(slot, LineShape, &result);
  *x1 = p.x1;
  *y1 = p.y1;
  *x2 = p.x2;
  *y2 = p.y2;
  return result;
}

int PickCircle(int slot, int* cx, int* cy, int* r) {
  if (!PickableSlot(slot)) return kPickBadSlot;
  int result = kPicked;
  const BandPoints p = PickTwoPoints(slot, CircleShape, &result);
  *cx = p.x1;
  *cy = p.y1;
  *r = Radius(p);
  return result;
}
