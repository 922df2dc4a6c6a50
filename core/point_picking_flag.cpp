// The point-pick flag, 0 until a point picker sets it.
#include "core/point_picking_flag.h"

std::atomic<int> PointPickingActive{0};
