// The lens fitted to the beats of all strips at once. Through a lens of LPI L, phase f and
// slant s (centres on x = (i + f) p - y tan s), a strip printed at LPI_k with phase f_k shows
// at (x, y) the print at phase
//   psi = x (LPI_k - L) / 25.4 - y tan(s) L / 25.4 + f + f_k     (in lenses, x and y in mm)
// and white where frac(psi) >= 1/2: a square wave in psi, the beat. The fit: the grey is
// a + sum over m = 1, 3, 5 of b_m cos(2 pi m (psi - 3/4)), the odd harmonics of that square
// wave, over every bin of every strip, by Gauss-Newton from a start found by the beats'
// spectra (L, where the strips' beat frequencies agree), then the phases (slant and f).
// The wave's harmonics put the bands' edges no better than a fraction of a lens, and a flat
// band says little, so the answer is a last fit through the edges themselves: each lies
// where psi is a whole or half lens, a linear equation in L, L tan s and f.
#pragma once

#include <optional>
#include <vector>

#include "print/beat_profiles.h"

namespace print {

struct LensFit {
  double lpi = 0, phase = 0, slantDeg = 0;
  // Each three standard deviations, from the edges' residuals (read as independent and as
  // shared by a strip's edges, the larger), and at least as wide as the other lenses that fit
  // the edges as well: where the pitch is near a whole number of printer pixels.
  double lpiUncertainty = 0, phaseUncertainty = 0, slantUncertainty = 0;
  double beatAmplitude = 0;  // b_1, grey levels
  int edges = 0;             // band edges the fit went through
};

// nullopt when the fit does not converge. `printDpi`: the sheet's, whose pixels the lenses
// show.
std::optional<LensFit> FitLens(const std::vector<BeatProfile>& profiles, double printDpi);

}  // namespace print
