/*
 * Holds a fixed table of resampling kernels and finds them by name. Each pairs a weight function
 * with the distance where it reaches 0; the functions expect distances of 0 or more.
 */
#include "print/print_kernels.h"

#include <cmath>
#include <numbers>

namespace print {

namespace {

double Box(double d) {
  return d < 0.5 ? 1 : 0;
}

double Triangle(double d) {
  return d < 1 ? 1 - d : 0;
}

// Cubic convolution with a = -1, as the lenticular program's bicubic kernel.
double Cubic(double d) {
  // The pieces meet at 0 for d = 1 and end at 0 for d = 2. Between those the weight is negative,
  // -0.125 at 1.5, so a mix can leave the byte range.
  if (d < 1) return 1 - 2 * d * d + d * d * d;
  if (d < 2) return 4 - 8 * d + 5 * d * d - d * d * d;
  return 0;
}

double Sinc(double x) {
  // Avoids 0 / 0 at the centre, where the limit is 1.
  if (x == 0) return 1;
  const double a = std::numbers::pi * x;
  return std::sin(a) / a;
}

double Lanczos3(double d) {
  return d < 3 ? Sinc(d) * Sinc(d / 3) : 0;
}

constexpr PrintKernel kKernels[] = {
    {"nearest", "Nearest: the nearest source pixel", 0.5, Box, false},
    {"bli-guv", "BLI_GUV: bilinear, rounded", 1, Triangle, false},
    {"bci-guv", "BCI_GUV: bicubic convolution (a = -1), rounded", 2, Cubic, false},
    {"bli-1", "BLI_1: bilinear, truncated", 1, Triangle, true},
    {"bli-2", "BLI_2: bilinear, rounded, edges repeated", 1, Triangle, false},
    {"lanczos3", "Lanczos-3: windowed sinc over 3 pixels each side (default)", 3, Lanczos3, false},
};

}  // namespace

std::span<const PrintKernel> PrintKernels() {
  return kKernels;
}

const PrintKernel* FindPrintKernel(std::string_view name) {
  for (const PrintKernel& kernel : kKernels)
    if (kernel.name == name) return &kernel;
  return nullptr;
}

const PrintKernel& DefaultPrintKernel() {
  // Tied to the table's order: lanczos3 must stay at index 5.
  return kKernels[5];
}

}  // namespace print
