// The runner's log: only the script's thread writes it.
#include "tools/script/log.h"

#include <cstdio>
#include <utility>

namespace {
std::string Place;
}

void SetLogPlace(std::string place) {
  Place = std::move(place);
}

void Log(const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", Place.c_str(), message.c_str());
}
