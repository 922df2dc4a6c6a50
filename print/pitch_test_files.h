// A pitch-test sheet written with its sidecar: the sheet's file (its layout in the metadata)
// and, beside it, the same layout as JSON in <name without extension>.pitch-test.json. Both
// are written whole or not at all.
#pragma once

#include <string>

#include "print/pitch_test.h"
#include "print/print_output.h"

namespace print {

std::string PitchTestSidecarPath(const std::string& sheetPath);

WriteOutcome WritePitchTestFiles(const PitchTestSheet& sheet, const std::string& path,
                                 PrintFormat format, int threads, const Progress& progress,
                                 std::string* why);

}  // namespace print
