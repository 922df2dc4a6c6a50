// The marks are looked for in a copy of the scan reduced to about 2000 pixels a side (a mark
// stays 20 pixels or more across), then measured on the full scan as the darkness-weighted
// centre of its disc.
#include "print/sheet_finder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "print/small_matrix.h"

namespace print {

namespace {

constexpr int kReducedSide = 2000;
constexpr double kMinContrast = 40;  // grey levels between ink and paper
constexpr double kMaxRotationDeg = 6;
constexpr double kBlurredEdgeMm = 0.6;  // an edge spread wider than this: too blurred
constexpr double kMatchRadius = 0.4;    // of a mark's diameter
constexpr double kMaxResidualMm = 0.5;

// A shrunken copy of the scan; multiplying its coordinates by `factor` gives scan pixels.
struct Reduced {
  int width, height, factor;
  std::vector<float> pixels;
};

Reduced Reduce(const GreyRaster& scan) {
  Reduced r;
  // Rounded up, so that the longer side never exceeds kReducedSide: 7016 pixels give a factor of 4
  // and a side of 1754. A scan already small enough keeps factor 1.
  r.factor = std::max(1, (std::max(scan.width, scan.height) + kReducedSide - 1) / kReducedSide);
  // The division drops the remainder at the right and bottom, so each reduced pixel is the mean of
  // a full block.
  r.width = scan.width / r.factor;
  r.height = scan.height / r.factor;
  r.pixels.assign(static_cast<std::size_t>(r.width) * r.height, 0);
  const float area = static_cast<float>(r.factor * r.factor);
  for (int y = 0; y < r.height * r.factor; ++y)
    for (int x = 0; x < r.width * r.factor; ++x)
      r.pixels[static_cast<std::size_t>(y / r.factor) * r.width + x / r.factor] +=
          scan.At(x, y) / area;
  return r;
}

// Takes a copy because nth_element reorders the values. They must not be empty; the fraction runs
// from 0 to 1.
double Percentile(std::vector<float> values, double fraction) {
  const auto at = values.begin() + static_cast<std::ptrdiff_t>(fraction * (values.size() - 1));
  std::nth_element(values.begin(), at, values.end());
  return *at;
}

// The width (Gaussian sigma, reduced pixels) of the scan's sharpest edges: a step of the full
// contrast blurred by sigma has its steepest slope contrast / (sigma sqrt(2 pi)).
double EdgeSpread(const Reduced& r, double contrast) {
  std::vector<float> slopes;
  slopes.reserve(r.pixels.size());
  for (int y = 0; y + 1 < r.height; ++y)
    for (int x = 0; x + 1 < r.width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * r.width + x;
      slopes.push_back(std::max(std::fabs(r.pixels[i + 1] - r.pixels[i]),
                                std::fabs(r.pixels[i + r.width] - r.pixels[i])));
    }
  // A high percentile and not the maximum, so that a few noisy pixels do not pass for a sharp
  // edge. The floor of 1 avoids dividing by zero on an even scan.
  const double steepest = std::max(1.0, Percentile(std::move(slopes), 0.999));
  // A contrast of 200 with a steepest step of 40 gives 200 / (40 * 2.507), about 2 reduced pixels.
  return contrast / (steepest * std::sqrt(2 * M_PI));
}

struct Blob {
  double x, y;  // centre, reduced pixel coordinates
  double diameter;
};

// Dark connected regions (4-neighbours) that are round: a square-ish bounding box filled
// about as a disc fills it (pi / 4).
std::vector<Blob> RoundBlobs(const Reduced& r, double threshold) {
  std::vector<std::uint8_t> seen(r.pixels.size(), 0);
  // An explicit stack instead of recursion, since a dark region may cover much of the scan.
  std::vector<int> stack;
  std::vector<Blob> blobs;
  for (std::size_t start = 0; start < r.pixels.size(); ++start) {
    if (seen[start] || r.pixels[start] >= threshold) continue;
    seen[start] = 1;
    stack.assign(1, static_cast<int>(start));
    double area = 0, sumX = 0, sumY = 0;
    int left = r.width, right = 0, top = r.height, bottom = 0;
    while (!stack.empty()) {
      const int i = stack.back();
      stack.pop_back();
      const int x = i % r.width, y = i / r.width;
      area += 1;
      // Pixel centres lie at half coordinates, with pixel i covering [i, i + 1). This is what lets
      // FindSheet scale a blob's centre by the factor alone.
      sumX += x + 0.5;
      sumY += y + 0.5;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
      // Neighbours outside the image become -1. The tests on x keep the end of one row from
      // joining the start of the next.
      const int next[4] = {x > 0 ? i - 1 : -1, x + 1 < r.width ? i + 1 : -1,
                           y > 0 ? i - r.width : -1, y + 1 < r.height ? i + r.width : -1};
      for (int n : next)
        if (n >= 0 && !seen[n] && r.pixels[n] < threshold) {
          // Marked when pushed, not when popped, so that a pixel enters the stack only once and is
          // not counted twice in the area.
          seen[n] = 1;
          stack.push_back(n);
        }
    }
    const double w = right - left + 1, h = bottom - top + 1;
    const double fill = area / (w * h);
    // A disc fills about 0.785 of its box and passes; a solid square fills all of it and is
    // refused, as are specks under 12 pixels and long shapes.
    if (area >= 12 && w / h > 0.75 && w / h < 1.33 && fill > 0.65 && fill < 0.9)
      blobs.push_back({sumX / area, sumY / area, std::sqrt(4 * area / M_PI)});
  }
  return blobs;
}

// One way of laying the layout on the blobs; blobOfMark runs parallel to the layout's marks.
struct Match {
  std::vector<int> blobOfMark;  // -1 where no blob matched
  int count = 0;
  // Summed over the matched marks only, in reduced pixels, so it compares fairly just between
  // matches of equal count.
  double distance = 0;
};

// The marks' places under the similarity that puts marks `m0` and `m1` on blobs `a` and `b`,
// each matched to the nearest round blob of the mark's size.
std::optional<Match> MatchFrom(const std::vector<Blob>& blobs, const SheetLayout& layout, int m0,
                               int m1, int a, int b) {
  const LayoutMark& p = layout.marks[m0];
  const LayoutMark& q = layout.marks[m1];
  const double sheetDx = q.x - p.x, sheetDy = q.y - p.y;
  const double scanDx = blobs[b].x - blobs[a].x, scanDy = blobs[b].y - blobs[a].y;
  const double scale = std::hypot(scanDx, scanDy) / std::hypot(sheetDx, sheetDy);
  double angle = std::atan2(scanDy, scanDx) - std::atan2(sheetDy, sheetDx);
  // The difference of two directions can come out near a full turn: 179 - (-179) = 358 degrees is
  // really -2.
  angle = std::remainder(angle, 2 * M_PI);
  // Swapping `a` and `b` turns the angle by half a circle, so at most one order of a pair gets
  // past this test.
  if (std::fabs(angle) > kMaxRotationDeg * M_PI / 180) return std::nullopt;
  // The distance between the blobs sets the scale, and blob `a` must then have about the size that
  // scale predicts. Marks 200 mm apart on blobs 1600 pixels apart give scale 8, so a 5 mm mark
  // should be 40 pixels across, and 24 to 60 is accepted.
  const double ratio = blobs[a].diameter / (scale * p.diameter);
  if (ratio < 0.6 || ratio > 1.5) return std::nullopt;
  const double c = std::cos(angle) * scale, s = std::sin(angle) * scale;
  Match match;
  for (const LayoutMark& mark : layout.marks) {
    const double x = blobs[a].x + c * (mark.x - p.x) - s * (mark.y - p.y);
    const double y = blobs[a].y + s * (mark.x - p.x) + c * (mark.y - p.y);
    const double size = scale * mark.diameter;
    int best = -1;
    // Starting from the limit makes it the gate as well: for a mark 40 pixels across, only blobs
    // nearer than 16 pixels are considered.
    double bestDistance = kMatchRadius * size;
    for (std::size_t i = 0; i < blobs.size(); ++i) {
      const double d = std::hypot(blobs[i].x - x, blobs[i].y - y);
      if (d < bestDistance && std::fabs(blobs[i].diameter / size - 1) < 0.4)
        best = static_cast<int>(i), bestDistance = d;
    }
    match.blobOfMark.push_back(best);
    if (best >= 0) ++match.count, match.distance += bestDistance;
  }
  return match;
}

// Tries each ordered pair of blobs as the two marks that lie farthest apart, and keeps the match
// with the most marks, then the smallest total distance. The long baseline matters: an error in a
// blob's centre then turns and scales the other marks' predicted places least. The work grows with
// the square of the number of blobs, and with its cube for pairs that pass the angle and size
// tests.
Match BestMatch(const std::vector<Blob>& blobs, const SheetLayout& layout) {
  int m0 = 0, m1 = 1;
  double farthest = 0;
  for (std::size_t i = 0; i < layout.marks.size(); ++i)
    for (std::size_t j = 0; j < layout.marks.size(); ++j) {
      const double d =
          std::hypot(layout.marks[i].x - layout.marks[j].x, layout.marks[i].y - layout.marks[j].y);
      if (d > farthest) farthest = d, m0 = static_cast<int>(i), m1 = static_cast<int>(j);
    }
  // Stays with count 0 and an empty blobOfMark when nothing matches, so the count must be checked
  // before the blobs are looked up.
  Match best;
  for (std::size_t a = 0; a < blobs.size(); ++a)
    for (std::size_t b = 0; b < blobs.size(); ++b) {
      if (a == b) continue;
      const auto match = MatchFrom(blobs, layout, m0, m1, static_cast<int>(a), static_cast<int>(b));
      if (match && (match->count > best.count ||
                    (match->count == best.count && match->distance < best.distance)))
        best = *match;
    }
  return best;
}

// The darkness-weighted centre of the disc near (x, y), in scan pixel coordinates.
std::array<double, 2> DiscCentre(const GreyRaster& scan, double x, double y, double radius,
                                 double threshold) {
  const int left = std::max(0, static_cast<int>(x - radius));
  const int right = std::min(scan.width - 1, static_cast<int>(x + radius));
  const int top = std::max(0, static_cast<int>(y - radius));
  const int bottom = std::min(scan.height - 1, static_cast<int>(y + radius));
  double sum = 0, sumX = 0, sumY = 0;
  for (int j = top; j <= bottom; ++j)
    for (int i = left; i <= right; ++i) {
      if (std::hypot(i + 0.5 - x, j + 0.5 - y) > radius) continue;
      // Pixels partly covered by the disc's edge count in part, which places the centre finer than
      // a pixel. With a threshold of 130, grey 30 weighs 100, grey 120 weighs 10 and paper
      // nothing.
      const double weight = std::max(0.0, threshold - scan.At(i, j));
      sum += weight, sumX += weight * (i + 0.5), sumY += weight * (j + 0.5);
    }
  // Nothing near is darker than the threshold, so the starting point stands and no division by
  // zero occurs.
  if (sum <= 0) return {x, y};
  return {sumX / sum, sumY / sum};
}

// Least squares of value = a x + b y + c over the points (at least three, not on a line).
std::array<double, 3> FitPlane(const std::vector<std::array<double, 3>>& points) {
  // The normal equations, summed point by point: a 3 x 3 matrix stored by rows, and its right-hand
  // side.
  std::vector<double> normal(9, 0), right(3, 0);
  for (const auto& [x, y, v] : points) {
    const double row[3] = {x, y, 1};
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) normal[i * 3 + j] += row[i] * row[j];
      right[i] += row[i] * v;
    }
  }
  // If Inverse gives no matrix, the coefficients are all zero.
  const std::vector<double> fit =
      Times(Inverse(normal, 3).value_or(std::vector<double>(9, 0)), right);
  return {fit[0], fit[1], fit[2]};
}

// Picks the likeliest reason for the user. Blur is tested first because it can itself keep marks
// from being matched, which would make the other two messages misleading.
std::string NotFound(const Reduced& reduced, const GreyRaster& scan, double contrast,
                     std::size_t roundBlobs, int matched, std::size_t marks) {
  // Turns reduced pixels into millimetres: factor 4 at 600 DPI is 0.169 mm a pixel, so the blur
  // limit of 0.6 mm is about 3.5 pixels. Without a resolution in the scan, 300 DPI is assumed for
  // this message alone.
  const double mmPerPixel = reduced.factor * 25.4 / (scan.dpiX > 0 ? scan.dpiX : 300);
  const double spread = EdgeSpread(reduced, contrast) * mmPerPixel;
  char text[320];
  if (spread > kBlurredEdgeMm)
    std::snprintf(text, sizeof text,
                  "no fiducial marks found: the scan is too blurred to see marks or bands (its "
                  "sharpest edges spread over %.1f mm)",
                  spread);
  else if (matched >= 2)
    std::snprintf(text, sizeof text,
                  "no fiducial marks found where this sheet has them (%d of its %zu marks in "
                  "place): not a scan of this pitch-test sheet (another sheet, or none at all)",
                  matched, marks);
  else
    std::snprintf(text, sizeof text,
                  "no fiducial marks found (%zu round marks, none placed as a pitch-test "
                  "sheet's): not a scan of a pitch-test sheet, or its marks are cut off",
                  roundBlobs);
  return text;
}

}  // namespace

double SheetInScan::PixelsPerMm() const {
  // The root of the map's area factor, so rotation does not change it and unequal scales give
  // their geometric mean: 20 and 24.2 pixels per mm give 22.
  return std::sqrt(std::fabs(ax * by - bx * ay));
}

double SheetInScan::RotationDeg() const {
  // For a pure turn by t at scale k, ax = by = k cos t and ay = -bx = k sin t, so the quotient is
  // tan t. Using both axes evens out a small difference between them. Positive is clockwise, as y
  // runs down.
  return std::atan2(ay - bx, ax + by) * 180 / M_PI;
}

// Works from coarse to fine: grey levels give a threshold, the threshold gives blobs, and the
// blobs are matched to marks under a rotation, one scale and a shift. Only the matched marks are
// then measured on the full scan and fitted with the freer affine map. The residual is the last
// check, since marks may match loosely and still not fit.
std::variant<SheetInScan, std::string> FindSheet(const GreyRaster& scan,
                                                 const SheetLayout& layout) {
  const Reduced reduced = Reduce(scan);
  // Percentiles and not the extremes, so that a few specks or glints do not set the levels.
  const double ink = Percentile(reduced.pixels, 0.02);
  const double paper = Percentile(reduced.pixels, 0.95);
  if (paper - ink < kMinContrast)
    return std::string(
        "no fiducial marks found: the scan is of one tone (a blank page?), with no marks or "
        "strips");
  const double threshold = (paper + ink) / 2;
  const std::vector<Blob> blobs = RoundBlobs(reduced, threshold);
  const Match match = BestMatch(blobs, layout);
  // One mark may be missing, but never fewer than four may match: a layout of 4 marks needs all 4,
  // one of 6 needs 5.
  const int needed = std::max<int>(4, static_cast<int>(layout.marks.size()) - 1);
  if (match.count < needed)
    return NotFound(reduced, scan, paper - ink, blobs.size(), match.count, layout.marks.size());

  std::vector<std::array<double, 3>> xs, ys;
  std::vector<std::array<double, 4>> pairs;  // sheet x, y; scan x, y
  for (std::size_t m = 0; m < layout.marks.size(); ++m) {
    if (match.blobOfMark[m] < 0) continue;
    const Blob& blob = blobs[match.blobOfMark[m]];
    // 0.8 of the diameter is 1.6 radii, so the window still holds the whole disc when the coarse
    // centre is off by up to 0.3 of a diameter.
    const double radius = 0.8 * blob.diameter * reduced.factor;
    const auto centre =
        DiscCentre(scan, blob.x * reduced.factor, blob.y * reduced.factor, radius, threshold);
    const LayoutMark& mark = layout.marks[m];
    xs.push_back({mark.x, mark.y, centre[0]});
    ys.push_back({mark.x, mark.y, centre[1]});
    pairs.push_back({mark.x, mark.y, centre[0], centre[1]});
  }
  // The two scan coordinates are fitted separately over the same sheet points, so x and y may have
  // different scales.
  const auto [ax, bx, cx] = FitPlane(xs);
  const auto [ay, by, cy] = FitPlane(ys);
  SheetInScan sheet{ax, bx, cx, ay, by, cy, match.count, 0, paper, ink};
  double squares = 0;
  for (const auto& [x, y, sx, sy] : pairs)
    squares += std::pow(sheet.ScanX(x, y) - sx, 2) + std::pow(sheet.ScanY(x, y) - sy, 2);
  // Filled in after the sheet is built, because it is measured with the sheet's own map. A root
  // mean square of 6 pixels at 23.6 pixels per mm is 0.25 mm, within the limit.
  sheet.residualMm = std::sqrt(squares / pairs.size()) / sheet.PixelsPerMm();
  if (sheet.residualMm > kMaxResidualMm) {
    char text[200];
    std::snprintf(text, sizeof text,
                  "the fiducial marks found are %.2f mm from where this sheet has them: a scan "
                  "of another sheet than the layout's, or a warped one?",
                  sheet.residualMm);
    return std::string(text);
  }
  return sheet;
}

}  // namespace print
