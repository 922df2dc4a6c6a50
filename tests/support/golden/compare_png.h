// A golden PNG against the PNG a run left: same stored form (size, depth, colour type,
// palette) and the same pixels, each channel within `tolerance` (0: exact, and then the stored
// samples too, so that palette indices count).
#pragma once

#include <string>

#include "tests/support/golden/golden_result.h"

// On a mismatch, with `artefactFolder` given, writes <stem>_actual.png (the run's file) and
// <stem>_diff.png (differing pixels red, the rest dimmed) there and names both in the report.
GoldenResult ComparePng(const std::string& expected, const std::string& actual, int tolerance,
                        const std::string& artefactFolder);
