// The icon a desktop shows for a program's main window (its task bar entry, Alt+Tab): drawn
// here at the sizes desktops ask for, since the layer hands the backend no picture of its own.
#pragma once

#include <vector>

namespace platform::x11 {

// The sizes the icon is drawn at, in pixels square.
inline constexpr int kWindowIconSizes[] = {16, 32, 48};

// _NET_WM_ICON's value: for each size its width, its height, then its pixels as 0xAARRGGBB,
// row by row, one `long` each as Xlib takes 32-bit properties.
std::vector<long> WindowIconProperty();

}  // namespace platform::x11
