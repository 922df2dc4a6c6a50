// Circles and discs by an integer midpoint walk over one octant with eightfold symmetry. The
// walk stops at i > 5r/7 (or i > a), which leaves a few radii (4, 11) without their diagonal
// pixels; the disc's spans end on the outline's pixels and never overlap.
//
// Only the steps that can reach the image are walked, so a call costs what it draws whatever
// the centre and radius. The walk's state at any step is known without walking there (see
// StateBefore), so a walk resumes wherever the image begins with the pixels and the pen the
// whole walk would give.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "imaging/drawing.h"
#include "imaging/pixels.h"
#include "imaging/steps_inside.h"

namespace {

using Wide = std::int64_t;

// Step i plots with the radius term `a`, then e -= 2i + 1 and, when that leaves e <= 0,
// e += 2a - 2 and a -= 1.
struct WalkState {
  Wide a, e;
};

void Advance(WalkState* s, Wide i) {
  s->e -= 2 * i + 1;
  if (s->e <= 0) {
    s->e += 2 * s->a - 2;
    --s->a;
  }
}

// The state before step i. Adding up the steps gives e = r^2 - a^2 + a - i^2, and e stays in
// (0, 2a - 2] on every step but the walk's last, so a is the largest value with
// a(a - 1) < r^2 - i^2. Step 0 starts from a = e = r, negative radii included.
WalkState StateBefore(Wide r, Wide i) {
  if (i == 0) return {r, r};
  const Wide d = r * r - i * i;
  Wide a = static_cast<Wide>(std::sqrt(static_cast<long double>(d))) + 1;
  while (a * (a - 1) >= d) --a;
  while ((a + 1) * a < d) ++a;
  return {a, d - a * a + a};
}

// The last step: the first i after which i + 1 > 5r/7 or i + 1 > a. Both tests only turn
// true as i grows, so the step is found by bisection.
Wide LastStep(Wide r) {
  const Wide limit = 5 * r / 7;
  if (limit <= 0) return 0;
  Wide lo = 0;
  Wide hi = limit;
  while (lo < hi) {
    const Wide i = lo + (hi - lo) / 2;
    if (i + 1 > StateBefore(r, i + 1).a) {
      hi = i;
    } else {
      lo = i + 1;
    }
  }
  return lo;
}

using StepInterval = imaging::StepRange;
using imaging::StepsInside;

// The steps i in 0..end whose radius term before the step lies in lo..hi. The term only falls
// as i grows, so they are one run, found by bisection.
StepInterval StepsWithRadiusTermIn(Wide r, Wide lo, Wide hi, Wide end) {
  const auto firstWith = [&](auto test) {
    Wide a = 0;
    Wide b = end + 1;
    while (a < b) {
      const Wide i = a + (b - a) / 2;
      if (test(StateBefore(r, i).a)) {
        b = i;
      } else {
        a = i + 1;
      }
    }
    return a;
  };
  return {firstWith([hi](Wide a) { return a <= hi; }),
          firstWith([lo](Wide a) { return a < lo; }) - 1};
}

// Walks steps of each interval, in increasing order and each step once, calling
// step(i, state before step i).
template <typename Step>
void WalkSteps(Wide r, std::vector<StepInterval> intervals, Step step) {
  std::sort(intervals.begin(), intervals.end(),
            [](const StepInterval& x, const StepInterval& y) { return x.first < y.first; });
  Wide next = 0;
  for (const StepInterval& interval : intervals) {
    const Wide first = std::max(interval.first, next);
    if (first > interval.last) continue;
    WalkState s = StateBefore(r, first);
    for (Wide i = first; i <= interval.last; ++i) {
      step(i, s);
      Advance(&s, i);
    }
    next = interval.last + 1;
  }
}

struct Extent {
  int width, height;
};
Extent CurrentExtent() {
  const ImageSlot& image = ImageSlotTable[CurrentImage];
  return {image.width, image.height};
}

// A coordinate of the whole walk as an int. Beyond the int range it stops at the range's end:
// a span's end there still lies past the image, and the pen stays as far out as it can.
int Narrow(Wide v) {
  return static_cast<int>(std::clamp<Wide>(v, INT_MIN, INT_MAX));
}

// Calls plot(x, y) for each outline point inside the image, in drawing order, and returns the
// last point of the whole walk.
template <typename Plot>
void WalkCircle(Wide cx, Wide cy, Wide r, Plot plot, Wide* lastX, Wide* lastY) {
  const Extent image = CurrentExtent();
  const Wide end = LastStep(r);
  const auto inside = [&](Wide x, Wide y) {
    if (x >= 0 && x < image.width && y >= 0 && y < image.height) plot(Narrow(x), Narrow(y));
  };
  WalkSteps(r,
            {StepsInside(cx, 1, end, image.width), StepsInside(cx, -1, end, image.width),
             StepsInside(cy, 1, end, image.height), StepsInside(cy, -1, end, image.height)},
            [&](Wide i, const WalkState& s) {
              const Wide a = s.a;
              inside(cx - i, cy + a);
              inside(cx + i, cy - a);
              if (i != 0 && i != a) {
                inside(cx + i, cy + a);
                inside(cx - i, cy - a);
                inside(cx + a, cy - i);
                inside(cx - a, cy + i);
              }
              inside(cx + a, cy + i);
              inside(cx - a, cy - i);
            });
  *lastX = cx - StateBefore(r, end).a;
  *lastY = cy - end;
}

// Calls span(y, xLeft, xRight) for each horizontal span of the disc on a row of the image, in
// drawing order, and returns the right end and row of the whole walk's last span.
template <typename Span>
void WalkDisc(Wide cx, Wide cy, Wide r, Span span, Wide* lastX, Wide* lastY) {
  const Extent image = CurrentExtent();
  const Wide end = LastStep(r);
  const auto onImageRow = [&](Wide y, Wide left, Wide right) {
    if (y >= 0 && y < image.height) span(Narrow(y), Narrow(left), Narrow(right));
  };
  const Wide h = image.height;
  WalkSteps(r,
            {StepsInside(cy, 1, end, image.height), StepsInside(cy, -1, end, image.height),
             StepsWithRadiusTermIn(r, -cy, h - 1 - cy, end),
             StepsWithRadiusTermIn(r, cy - h + 1, cy, end)},
            [&](Wide i, const WalkState& s) {
              const Wide a = s.a;
              if (a != i) {
                onImageRow(cy + i, cx - a, cx + a);
                if (i != 0) onImageRow(cy - i, cx - a, cx + a);
              }
              if (s.e - (2 * i + 1) <= 0) {
                onImageRow(cy + a, cx - i, cx + i);
                onImageRow(cy - a, cx - i, cx + i);
              }
            });
  // A last step that left a alone closes the disc with the rows at a.
  const WalkState last = StateBefore(r, end);
  if (last.e - (2 * end + 1) > 0) {
    onImageRow(cy + last.a, cx - end, cx + end);
    onImageRow(cy - last.a, cx - end, cx + end);
  }
  *lastX = cx + end;
  *lastY = cy - last.a;
}

}  // namespace

void GUV_DrawCircle(int colour, int cx, int cy, int r) {
  Wide x, y;
  WalkCircle(
      cx, cy, r, [colour](int px, int py) { PlotPixel(px, py, colour); }, &x, &y);
  PenX = Narrow(x);
  PenY = Narrow(y);
}

void XorCircle(int cx, int cy, int r) {
  Wide x, y;
  WalkCircle(
      cx, cy, r, [](int px, int py) { XorPlotPixel(px, py); }, &x, &y);
  PenX = Narrow(x);
  PenY = Narrow(y);
}

void FillCircle(int cx, int cy, int r) {
  Wide x, y;
  WalkDisc(
      cx, cy, r,
      [](int row, int left, int right) { GUV_DrawLine(DrawColor, left, row, right, row); }, &x, &y);
  GUV_DrawCircle(DrawColor, cx, cy, r);
}

void XorFillCircle(int cx, int cy, int r) {
  Wide x, y;
  WalkDisc(
      cx, cy, r, [](int row, int left, int right) { XorLine(left, row, right, row); }, &x, &y);
  PenX = Narrow(x);
  PenY = Narrow(y);
}
