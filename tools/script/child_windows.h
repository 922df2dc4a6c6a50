// A window's children of one class, through the inspection interface.
#pragma once

#include <string_view>
#include <vector>

#include "platform/window/inspect.h"

// In reading order, row by row and left to right (the layer lists them front first): a box's
// items or buttons in index order.
std::vector<platform::inspect::WindowInfo> ChildrenOfClass(platform::HWND parent,
                                                           std::u16string_view className);
