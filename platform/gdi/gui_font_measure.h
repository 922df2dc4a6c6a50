// Measuring text in DEFAULT_GUI_FONT before anything is drawn: menus and message boxes size
// their windows from their text, and need a context only to measure on.
#pragma once

#include <string>

#include "platform/gdi/gdi.h"

namespace platform::gdi {

// A memory context of its own with DEFAULT_GUI_FONT selected.
class GuiFontMeasure {
 public:
  GuiFontMeasure();
  ~GuiFontMeasure();
  GuiFontMeasure(const GuiFontMeasure&) = delete;
  GuiFontMeasure& operator=(const GuiFontMeasure&) = delete;

  // What DrawText with DT_CALCRECT added to `format` makes of `text` in a rectangle `width`
  // wide at the origin.
  SIZE Extent(const std::u16string& text, int width, UINT format) const;

 private:
  HDC dc_;
};

}  // namespace platform::gdi
