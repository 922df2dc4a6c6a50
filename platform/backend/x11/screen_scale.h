// How many of the screen's pixels show one pixel of the layer on a high-resolution screen, as
// the desktop asks for it, and the conversions between the two. The layer above the backend
// never sees the scale: it draws, places and hit-tests in its own pixels, the backend shows
// each of them as a square of `factor` x `factor` screen pixels and divides what the server
// reports (pointer positions, window places, the screen's size) back.
#pragma once

#include <X11/Xlib.h>

#include "platform/types.h"

namespace platform::x11 {

// Where a scale can come from, first one first: a setting of the program's own (the variable
// it names for its users), GTK's GDK_SCALE and the X resources' Xft.dpi (96 is a scale of 1).
// Null where there is none.
struct ScaleSettings {
  const char* own = nullptr;
  const char* gdkScale = nullptr;
  const char* resources = nullptr;  // the RESOURCE_MANAGER text, as xrdb writes it
};

// The first setting that is a positive number, rounded to the nearest whole number (1.5 is 2),
// at least 1 and at most kMaxScale; 1 when none is. A setting that is no number ("2x", "",
// "0", "-2", "nan") is passed over for the next.
int ScaleOf(const ScaleSettings& settings);

// Past 4 (a 384 dpi screen) a window of the layer's screen size would outgrow X's 32767 pixels
// and its images take gigabytes.
constexpr int kMaxScale = 4;

// Reads the settings of the program's environment and of the display's resources as they
// were when it was opened; `ownVariable` may be null.
int ReadScale(Display* display, const char* ownVariable);

struct ScreenScale {
  int factor = 1;

  int ToScreen(int v) const { return v * factor; }
  // Rounded down, also left of and above the screen's origin, so that the screen pixels of one
  // layer pixel all give that pixel.
  int ToLayer(int v) const { return v >= 0 ? v / factor : -((-v + factor - 1) / factor); }
  RECT ToScreen(const RECT& r) const {
    return RECT{ToScreen(r.left), ToScreen(r.top), ToScreen(r.right), ToScreen(r.bottom)};
  }
  RECT ToLayer(const RECT& r) const {
    return RECT{ToLayer(r.left), ToLayer(r.top), ToLayer(r.right), ToLayer(r.bottom)};
  }
  POINT ToLayer(const POINT& p) const { return POINT{ToLayer(p.x), ToLayer(p.y)}; }
};

}  // namespace platform::x11
