#include "print/lens_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>

#include "print/small_matrix.h"

namespace print {

namespace {

constexpr double kMm = 25.4;
constexpr int kParameters = 7;  // L, f, tan s, a, b1, b3, b5
constexpr int kHarmonics[] = {1, 3, 5};
constexpr double kMaxSlantDeg = 3;
constexpr double kCoverage = 3;  // standard deviations in an uncertainty
constexpr int kMaxIterations = 40;

using Parameters = std::array<double, kParameters>;

double Psi(const Parameters& p, const BeatProfile& profile, double x) {
  return x * (profile.lpi - p[0]) / kMm - profile.y * p[2] * p[0] / kMm + p[1] + profile.phase;
}

struct Normal {
  std::vector<double> matrix = std::vector<double>(kParameters * kParameters, 0);
  std::vector<double> right = std::vector<double>(kParameters, 0);
  double squares = 0;
};

// The residuals' sum of squares and, with `jacobian`, the normal equations of one step.
Normal Evaluate(const Parameters& p, const std::vector<BeatProfile>& profiles, bool jacobian) {
  Normal n;
  for (const BeatProfile& profile : profiles) {
    for (std::size_t j = 0; j < profile.x.size(); ++j) {
      const double x = profile.x[j];
      const double angle = 2 * M_PI * (Psi(p, profile, x) - 0.75);
      double model = p[3], slope = 0;
      std::array<double, kParameters> row{};
      for (int h = 0; h < 3; ++h) {
        const int m = kHarmonics[h];
        model += p[4 + h] * std::cos(m * angle);
        slope -= p[4 + h] * 2 * M_PI * m * std::sin(m * angle);
        row[4 + h] = std::cos(m * angle);
      }
      const double residual = profile.value[j] - model;
      n.squares += residual * residual;
      if (!jacobian) continue;
      row[0] = slope * (-x / kMm - profile.y * p[2] / kMm);
      row[1] = slope;
      row[2] = slope * (-profile.y * p[0] / kMm);
      row[3] = 1;
      for (int a = 0; a < kParameters; ++a) {
        n.right[a] += row[a] * residual;
        for (int b = 0; b < kParameters; ++b) n.matrix[a * kParameters + b] += row[a] * row[b];
      }
    }
  }
  return n;
}

double MeanValue(const std::vector<BeatProfile>& profiles) {
  double sum = 0;
  std::size_t count = 0;
  for (const BeatProfile& profile : profiles)
    for (double v : profile.value) sum += v, ++count;
  return count ? sum / count : 0;
}

// Of one profile, its beat's complex amplitude at the frequency lens `lpi` makes.
std::complex<double> BeatAt(const BeatProfile& profile, double lpi, double mean) {
  std::complex<double> sum = 0;
  const double frequency = (profile.lpi - lpi) / kMm;
  for (std::size_t j = 0; j < profile.x.size(); ++j)
    sum += (profile.value[j] - mean) * std::polar(1.0, -2 * M_PI * frequency * profile.x[j]);
  return sum / static_cast<double>(std::max<std::size_t>(1, profile.x.size()));
}

double BeatPower(const std::vector<BeatProfile>& profiles, double lpi, double mean) {
  double power = 0;
  for (const BeatProfile& profile : profiles) power += std::norm(BeatAt(profile, lpi, mean));
  return power;
}

double Length(const BeatProfile& profile) {
  return profile.x.size() < 2 ? 1 : profile.x.back() - profile.x.front();
}

// The lens LPI where the strips' beat frequencies agree best: the peak of their summed power,
// on a grid finer than the peak is wide, then by golden section.
double StartingLpi(const std::vector<BeatProfile>& profiles, double mean) {
  double low = profiles.front().lpi, high = low, length = 1;
  for (const BeatProfile& profile : profiles) {
    low = std::min(low, profile.lpi);
    high = std::max(high, profile.lpi);
    length = std::max(length, Length(profile));
  }
  const double span = std::max(high - low, 0.5);
  const double step = 0.2 * kMm / length;
  double best = low - span, bestPower = -1;
  for (double lpi = low - span; lpi <= high + span; lpi += step) {
    const double power = BeatPower(profiles, lpi, mean);
    if (power > bestPower) best = lpi, bestPower = power;
  }
  double a = best - step, b = best + step;
  const double golden = (std::sqrt(5.0) - 1) / 2;
  for (int i = 0; i < 40; ++i) {
    const double c = b - golden * (b - a), d = a + golden * (b - a);
    if (BeatPower(profiles, c, mean) > BeatPower(profiles, d, mean))
      b = d;
    else
      a = c;
  }
  return (a + b) / 2;
}

// Of one profile, the sums its part of the phase fit needs, with the wave's angle taken
// without the slant: the slant adds the same angle to every bin of a profile, and turns the
// sums by it (cos(b + c) = cos b cos c - sin b sin c), so the slant's grid costs a few
// products per profile instead of a cosine per bin.
struct WaveSums {
  double n = 0, c = 0, s = 0, cc = 0, ss = 0, cs = 0, v = 0, vc = 0, vs = 0, vv = 0;
  double y = 0;
};

std::vector<WaveSums> SumWaves(const std::vector<BeatProfile>& profiles, double lpi) {
  std::vector<WaveSums> sums;
  for (const BeatProfile& profile : profiles) {
    WaveSums w;
    w.y = profile.y;
    for (std::size_t j = 0; j < profile.x.size(); ++j) {
      const double angle = 2 * M_PI * (Psi({lpi, 0, 0, 0, 0, 0, 0}, profile, profile.x[j]) - 0.75);
      const double c = std::cos(angle), s = std::sin(angle), v = profile.value[j];
      w.n += 1, w.c += c, w.s += s, w.cc += c * c, w.ss += s * s, w.cs += c * s;
      w.v += v, w.vc += v * c, w.vs += v * s, w.vv += v * v;
    }
    sums.push_back(w);
  }
  return sums;
}

// For lens `lpi` (the sums') and slant tangent `tangent`, the least-squares fit of a + b cos(2
// pi (psi - 3/4)) over all bins is linear in a, b cos(2 pi f) and -b sin(2 pi f): its sum of
// squares and the phase and amplitude it gives.
std::array<double, 3> PhaseFit(const std::vector<WaveSums>& sums, double lpi, double tangent) {
  std::vector<double> normal(9, 0), right(3, 0);
  double squares = 0;
  for (const WaveSums& w : sums) {
    const double turn = -2 * M_PI * w.y * tangent * lpi / kMm;
    const double k = std::cos(turn), q = std::sin(turn);
    // Regressors 1, C = cos(b + turn) and S = -sin(b + turn), summed.
    const double c = k * w.c - q * w.s, s = -(q * w.c + k * w.s);
    const double cc = k * k * w.cc - 2 * k * q * w.cs + q * q * w.ss;
    const double ss = q * q * w.cc + 2 * k * q * w.cs + k * k * w.ss;
    const double cs = -(k * q * w.cc + (k * k - q * q) * w.cs - q * k * w.ss);
    const double row[9] = {w.n, c, s, c, cc, cs, s, cs, ss};
    for (int i = 0; i < 9; ++i) normal[i] += row[i];
    right[0] += w.v;
    right[1] += k * w.vc - q * w.vs;
    right[2] += -(q * w.vc + k * w.vs);
    squares += w.vv;
  }
  const auto inverse = Inverse(normal, 3);
  if (!inverse) return {squares, 0, 0};
  const std::vector<double> fit = Times(*inverse, right);
  for (int a = 0; a < 3; ++a) squares -= fit[a] * right[a];
  return {squares, std::atan2(fit[2], fit[1]) / (2 * M_PI), std::hypot(fit[1], fit[2])};
}

// The slant's tangent (on a grid fine enough that the phase moves at most a twentieth of a
// lens from the sheet's top strip to its bottom one) and the phase that fit the bins best.
std::array<double, 3> StartingPhases(const std::vector<BeatProfile>& profiles, double lpi) {
  double top = 1e9, bottom = -1e9;
  for (const BeatProfile& profile : profiles)
    top = std::min(top, profile.y), bottom = std::max(bottom, profile.y);
  const double limit = std::tan(kMaxSlantDeg * M_PI / 180);
  const double step = 0.05 * kMm / (lpi * std::max(1.0, bottom - top));
  const std::vector<WaveSums> sums = SumWaves(profiles, lpi);
  std::array<double, 3> best{1e300, 0, 0};
  double bestTangent = 0;
  for (double tangent = -limit; tangent <= limit; tangent += step) {
    const std::array<double, 3> fit = PhaseFit(sums, lpi, tangent);
    if (fit[0] < best[0]) best = fit, bestTangent = tangent;
  }
  return {best[1], bestTangent, best[2]};
}

std::optional<Parameters> GaussNewton(Parameters p, const std::vector<BeatProfile>& profiles) {
  double squares = Evaluate(p, profiles, false).squares;
  for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
    const Normal n = Evaluate(p, profiles, true);
    const auto inverse = Inverse(n.matrix, kParameters);
    if (!inverse) return std::nullopt;
    const std::vector<double> step = Times(*inverse, n.right);
    double scale = 1;
    Parameters next = p;
    for (int tries = 0; tries < 10; ++tries, scale /= 2) {
      for (int i = 0; i < kParameters; ++i) next[i] = p[i] + scale * step[i];
      const double s = Evaluate(next, profiles, false).squares;
      if (s <= squares) {
        squares = s;
        break;
      }
    }
    const bool settled = std::fabs(next[0] - p[0]) < 1e-7 && std::fabs(next[1] - p[1]) < 1e-6 &&
                         std::fabs(next[2] - p[2]) < 1e-8;
    p = next;
    if (settled) return p;
  }
  return p;
}

struct Edge {
  const BeatProfile* profile;
  int strip;  // the two halves of a strip show one print, so their edges err together
  double x;   // mm across the sheet
};

// The profile averaged over `window` bins around each, its ends over the bins they have.
std::vector<double> Smoothed(const std::vector<double>& values, int window) {
  std::vector<double> smooth(values.size());
  const int half = window / 2, n = static_cast<int>(values.size());
  for (int j = 0; j < n; ++j) {
    double sum = 0;
    const int from = std::max(0, j - half), to = std::min(n - 1, j + half);
    for (int i = from; i <= to; ++i) sum += values[i];
    smooth[j] = sum / (to - from + 1);
  }
  return smooth;
}

// Where each profile steps between black and white. Near a band's edge the lenses show
// printer pixels on both sides of the print's own edge, so the seen edge flickers over about
// a tenth of the beat's period; the profile is judged smoothed over a sixth of the period:
// between the last bin wholly on one side and the first wholly on the other (half the swing
// past the middle, so that noise makes no steps). The edge is then the point that leaves the
// raw bins' grey balanced: for a step at e from level lo to hi, the bins from j0 to j1 sum to
// (e - left edge of j0) / w of (hi - v) / (hi - lo).
std::vector<Edge> FindEdges(const std::vector<BeatProfile>& profiles, double lensLpi, double middle,
                            double halfSwing) {
  std::vector<Edge> edges;
  const double low = middle - halfSwing, high = middle + halfSwing;
  for (std::size_t k = 0; k < profiles.size(); ++k) {
    const BeatProfile& profile = profiles[k];
    const int n = static_cast<int>(profile.x.size());
    if (n < 2) continue;
    const double width = profile.x[1] - profile.x[0];
    const double periodBins = kMm / std::max(1e-9, std::fabs(profile.lpi - lensLpi)) / width;
    const int half = static_cast<int>(std::clamp(periodBins / 12, 0.0, n / 4.0));
    const std::vector<double> smooth = Smoothed(profile.value, 2 * half + 1);
    int state = 0, last = -1;  // -1 dark, 1 light; `last` the last bin wholly in that state
    for (int j = 0; j < n; ++j) {
      const double v = smooth[j];
      const int now = v <= middle - halfSwing / 2 ? -1 : v >= middle + halfSwing / 2 ? 1 : 0;
      if (now == 0) continue;
      if (state != 0 && now != state) {
        const int from = std::max(0, last - half), to = std::min(n - 1, j + half);
        double share = 0;
        for (int i = from; i <= to; ++i) {
          const double light = std::clamp((profile.value[i] - low) / (high - low), 0.0, 1.0);
          share += state < 0 ? 1 - light : light;
        }
        edges.push_back(
            {&profile, static_cast<int>(k / 2), profile.x[from] - width / 2 + width * share});
      }
      state = now;
      last = j;
    }
  }
  return edges;
}

// The edges' covariance, the larger of two readings of their residuals: as independent
// ones, and (the sandwich estimate over strips) as errors shared by the edges of one strip,
// which the print's pixels make: each lens shows the printer pixel under its centre, so a
// strip's edges move together with how its pixels fall against the lenses.
std::vector<double> EdgeCovariance(const std::vector<Edge>& edges,
                                   const std::vector<std::array<double, 4>>& rows,
                                   const std::vector<double>& fit,
                                   const std::vector<double>& inverse) {
  std::vector<std::array<double, 3>> scores;  // per strip: sum of row * residual
  std::vector<int> stripOf;
  double squares = 0;
  for (std::size_t e = 0; e < rows.size(); ++e) {
    const auto& row = rows[e];
    const double residual = row[0] * fit[0] + row[1] * fit[1] + row[2] * fit[2] - row[3];
    squares += residual * residual;
    if (stripOf.empty() || stripOf.back() != edges[e].strip) {
      stripOf.push_back(edges[e].strip);
      scores.push_back({0, 0, 0});
    }
    for (int a = 0; a < 3; ++a) scores.back()[a] += row[a] * residual;
  }
  std::vector<double> meat(9, 0);
  for (const auto& score : scores)
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b) meat[a * 3 + b] += score[a] * score[b];
  const double groups = static_cast<double>(scores.size());
  const double correction = groups > 1 ? groups / (groups - 1) : 1;
  const double variance = squares / (rows.size() - 3);
  std::vector<double> covariance(9);
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b) {
      double sandwich = 0;
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          sandwich += inverse[a * 3 + i] * meat[i * 3 + j] * inverse[j * 3 + b];
      covariance[a * 3 + b] = std::max(sandwich * correction, inverse[a * 3 + b] * variance);
    }
  return covariance;
}

// How far the printer pixels the lenses near sheet point (x, y) show lie from their centres,
// in the strip's lenses: each lens shows the pixel under its centre, whose view is that of
// the pixel's centre. The mean over a few lenses each side; where the lens pitch is close to
// a whole number of pixels it drifts slowly along the strip, and an edge moves with it.
double PixelOffset(const Parameters& p, const BeatProfile& profile, double x, double printDpi) {
  constexpr int kLenses = 8;
  const double pitch = kMm / p[0];
  const double shift = -profile.y * p[2];
  const double nearest = std::round((x - shift) / pitch - p[1]);
  double sum = 0;
  for (int i = -kLenses; i <= kLenses; ++i) {
    const double centre = ((nearest + i + p[1]) * pitch + shift) * printDpi / kMm;
    sum += std::floor(centre) + 0.5 - centre;
  }
  return sum / (2 * kLenses + 1) * profile.lpi / printDpi;
}

// Every edge lies where psi is a whole or half lens: with the nearest such value from the
// current lens, x (LPI_k - L) / 25.4 - y u / 25.4 + f + f_k + (the pixels' offset) = that,
// linear in L, u = L tan s and f. Least squares, twice over to let the edges take their values from
// the better lens.
struct EdgeSolution {
  Parameters p;
  std::vector<std::array<double, 4>> rows;  // per edge: the three coefficients, the value
  std::vector<double> fit;                  // L, u, f
  std::vector<double> inverse;              // of the normal matrix
  double squares = 0;
};

// One least-squares pass, the edges' values and pixel offsets taken from lens `p`.
std::optional<EdgeSolution> SolveEdges(const std::vector<Edge>& edges, const Parameters& p,
                                       double printDpi) {
  EdgeSolution s{p, {}, {}, {}, 0};
  std::vector<double> normal(9, 0), right(3, 0);
  for (const Edge& edge : edges) {
    const BeatProfile& profile = *edge.profile;
    const double offset = PixelOffset(p, profile, edge.x, printDpi);
    const double target = std::round(2 * (Psi(p, profile, edge.x) + offset)) / 2;
    const std::array<double, 4> row = {
        edge.x / kMm, profile.y / kMm, -1,
        edge.x * profile.lpi / kMm + profile.phase + offset - target};
    s.rows.push_back(row);
    for (int a = 0; a < 3; ++a) {
      for (int b = 0; b < 3; ++b) normal[a * 3 + b] += row[a] * row[b];
      right[a] += row[a] * row[3];
    }
  }
  const auto inverse = Inverse(normal, 3);
  if (!inverse) return std::nullopt;
  s.inverse = *inverse;
  s.fit = Times(s.inverse, right);
  for (const auto& row : s.rows)
    s.squares += std::pow(row[0] * s.fit[0] + row[1] * s.fit[1] + row[2] * s.fit[2] - row[3], 2);
  s.p[0] = s.fit[0];
  s.p[2] = s.fit[1] / s.fit[0];
  s.p[1] = s.fit[2];
  return s;
}

// Where the lens pitch is close to a whole number of printer pixels, lenses a little apart
// in pitch show the same pixels over the whole strip: the scan cannot tell them apart, and
// the fit without the pixels (the wave's) may settle on any of them. So the edges are solved
// from a row of starting pitches around it, each with its pixel offsets; the best is taken
// on, and every start that fits about as well (within nine of the residuals' variances, a
// three-sigma reach) widens the uncertainty to where it ended.
struct EdgeFit {
  EdgeSolution best;
  Parameters reach{};  // the largest distance of an equally good solution, per parameter
};

std::optional<EdgeFit> BestEdgeSolution(const std::vector<Edge>& edges, const Parameters& p,
                                        double printDpi) {
  constexpr double kReach = 0.04, kStep = 0.0005;  // LPI
  double middle = 0;
  for (const Edge& edge : edges) middle += edge.x / edges.size();
  std::vector<EdgeSolution> solutions;
  for (double delta = -kReach; delta <= kReach + 1e-12; delta += kStep) {
    Parameters start = p;
    start[0] += delta;
    start[1] += delta * middle / kMm;  // the same phase in the middle of the edges
    if (auto solution = SolveEdges(edges, start, printDpi)) solutions.push_back(*solution);
  }
  if (solutions.empty()) return std::nullopt;
  const auto best = std::min_element(
      solutions.begin(), solutions.end(),
      [](const EdgeSolution& a, const EdgeSolution& b) { return a.squares < b.squares; });
  std::optional<EdgeSolution> refined = *best;
  for (int pass = 0; refined && pass < 3; ++pass) refined = SolveEdges(edges, refined->p, printDpi);
  if (!refined) return std::nullopt;
  EdgeFit fit{*refined, {}};
  const double limit = best->squares * (1 + 9.0 / (edges.size() - 3));
  for (const EdgeSolution& s : solutions) {
    if (s.squares > limit) continue;
    fit.reach[0] = std::max(fit.reach[0], std::fabs(s.p[0] - refined->p[0]));
    fit.reach[1] = std::max(fit.reach[1], std::fabs(std::remainder(s.p[1] - refined->p[1], 1.0)));
    fit.reach[2] = std::max(fit.reach[2], std::fabs(s.p[2] - refined->p[2]));
  }
  return fit;
}

std::optional<LensFit> FitEdges(const std::vector<Edge>& edges, const Parameters& start,
                                double printDpi) {
  if (edges.size() < 8) return std::nullopt;
  const std::optional<EdgeFit> fit = BestEdgeSolution(edges, start, printDpi);
  if (!fit) return std::nullopt;
  const EdgeSolution& s = fit->best;
  const Parameters& p = s.p;
  const std::vector<double> covariance = EdgeCovariance(edges, s.rows, s.fit, s.inverse);
  const auto spread = [&](int i) { return kCoverage * std::sqrt(covariance[i * 3 + i]); };
  const double slantScale = 180 / M_PI / (1 + p[2] * p[2]);
  LensFit out;
  out.lpi = p[0];
  out.phase = p[1] - std::floor(p[1]);
  out.slantDeg = std::atan(p[2]) * 180 / M_PI;
  out.lpiUncertainty = std::max(spread(0), fit->reach[0]);
  out.phaseUncertainty = std::max(spread(2), fit->reach[1]);
  out.slantUncertainty = std::max(spread(1) / p[0], fit->reach[2]) * slantScale;
  out.edges = static_cast<int>(edges.size());
  return out;
}

}  // namespace

std::optional<LensFit> FitLens(const std::vector<BeatProfile>& profiles, double printDpi) {
  if (profiles.empty() || printDpi <= 0) return std::nullopt;
  const double mean = MeanValue(profiles);
  const double lpi = StartingLpi(profiles, mean);
  const auto [phase, tangent, amplitude] = StartingPhases(profiles, lpi);

  auto fitted = GaussNewton({lpi, phase, tangent, mean, amplitude, 0, 0}, profiles);
  if (!fitted) return std::nullopt;
  Parameters p = *fitted;
  if (p[4] < 0) {  // the same wave half a lens on
    p[1] += 0.5;
    for (int h = 4; h < kParameters; ++h) p[h] = -p[h];
  }
  // The square wave's half swing is pi / 4 of its fundamental.
  const std::vector<Edge> edges = FindEdges(profiles, p[0], p[3], p[4] * M_PI / 4);
  std::optional<LensFit> fit = FitEdges(edges, p, printDpi);
  if (!fit) return std::nullopt;
  fit->beatAmplitude = p[4];
  return fit;
}

}  // namespace print
