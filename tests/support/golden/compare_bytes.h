// A golden file of any other kind against the file a run left: byte for byte.
#pragma once

#include <string>

#include "tests/support/golden/golden_result.h"

// The report names the first differing byte with its line and column, and shows that line of
// both files.
GoldenResult CompareBytes(const std::string& expected, const std::string& actual);
