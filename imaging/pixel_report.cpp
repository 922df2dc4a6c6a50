/*
 * Builds the report in one fixed stack buffer, adding each line where the previous one ended, and
 * returns it as a string. Depth 32 unpacks the value and runs it through the colour models; other
 * depths print the number as it is.
 */
#include "imaging/pixel_report.h"

#include <cstdio>

#include "imaging/colour_models.h"

namespace {

// Longest report: six lines of at most three 11-character numbers each.
constexpr std::size_t kReportBytes = 512;

}  // namespace

std::string FormatPixelReport(int x, int y, int value, int depth) {
  char report[kReportBytes];
  // n is the length so far and the offset of the next write; it must stay below the buffer size or
  // the remaining-size subtraction wraps.
  int n = std::snprintf(report, sizeof report, "(X,Y)=(%d,%d)\n", x, y);
  const auto more = [&](const char* format, int a, int b, int c) {
    n += std::snprintf(report + n, sizeof report - static_cast<std::size_t>(n), format, a, b, c);
  };
  if (depth == 32) {
    const int luma = LumaY(value);
    // 0xFF8040 prints as (255,128,64).
    more("(R,G,B)=(%d,%d,%d)\n", (value >> 16) & 255, (value >> 8) & 255, value & 255);
    more("(H,S,V)=(%d,%d,%d)\n", GetHue(value), GetSaturation(value), GetValue(value));
    more("(Y,Cr,Cb)=(%d,%d,%d)\n", luma, ChromaCr(value), ChromaCb(value));
    more("(Y,u,v)=(%d,%d,%d)\n", luma, ChromaU(value), ChromaV(value));
    more("(Y,I,Q)=(%d,%d,%d)\n\n", luma, ChromaI(value), ChromaQ(value));
  } else {
    std::snprintf(report + n, sizeof report - static_cast<std::size_t>(n), "(Luminance)=(%d)\n\n",
                  value);
  }
  return report;
}
