// The point-pick flag, 0 while no pick runs.
#include "core/point_picking_flag.h"

std::atomic<int> PointPickingActive{0};
