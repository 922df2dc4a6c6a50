// The resampling kernels a view is fitted to the print with: the lenticular program's five
// (by their button titles) and Lanczos-3. Each is a separable weight function of the distance
// in source pixels; reducing a view widens every kernel but Nearest by the reduction, so that
// a large source is averaged rather than skipped.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace print {

struct PrintKernel {
  std::string_view name;       // as the command line and the window take it
  std::string_view describes;  // one line for --help
  double support;              // the weight is 0 at this distance and beyond
  double (*weight)(double distance);
  bool truncates;  // the mix is truncated to a byte rather than rounded
};

std::span<const PrintKernel> PrintKernels();
const PrintKernel* FindPrintKernel(std::string_view name);  // nullptr if none
const PrintKernel& DefaultPrintKernel();                    // Lanczos-3

}  // namespace print
