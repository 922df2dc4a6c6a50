// The outcome of comparing one golden file with the file a run left.
#pragma once

#include <string>

struct GoldenResult {
  bool matches = false;
  std::string report;  // what differs and where, one finding a line; empty when it matches
};
