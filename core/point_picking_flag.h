// Whether an interactive point pick runs in an Image Window. Text Windows show no menu
// meanwhile. No point pick exists yet, so the flag stays 0; the point picker will own it.
#pragma once

#include <atomic>

extern std::atomic<int> PointPickingActive;
