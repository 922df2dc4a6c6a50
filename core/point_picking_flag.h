// Whether an interactive point pick runs in an Image Window (imaging/point_pickers.h sets and
// clears it). Meanwhile no window opens a menu or takes keys, and the Text Windows show no
// menu. Atomic: the Main Window reads it on the UI thread.
#pragma once

#include <atomic>

extern std::atomic<int> PointPickingActive;
