// A test's expected folder against its run folder: every file of the expected folder must be
// in the run folder and match it (PNGs by pixels, other files byte for byte). Files the run
// left beside them are not looked at.
#pragma once

#include <string>

#include "tests/support/golden/golden_result.h"

// Compares every golden; a missing or empty expected folder fails, so that a misspelt folder
// cannot pass. Failing PNGs get their actual and diff files in the run folder.
GoldenResult CompareFolder(const std::string& expected, const std::string& run, int tolerance);

// Copies each run file whose golden no longer matches over that golden; the report names
// every file updated, and goldens the run did not leave.
GoldenResult UpdateFolder(const std::string& expected, const std::string& run, int tolerance);
