// The measuring context for text in DEFAULT_GUI_FONT.
#include "platform/gdi/gui_font_measure.h"

namespace platform::gdi {

GuiFontMeasure::GuiFontMeasure() : dc_(CreateCompatibleDC(nullptr)) {
  SelectObject(dc_, GetStockObject(DEFAULT_GUI_FONT));
}

GuiFontMeasure::~GuiFontMeasure() {
  DeleteDC(dc_);
}

SIZE GuiFontMeasure::Extent(const std::u16string& text, int width, UINT format) const {
  RECT r{0, 0, width, 0};
  // DT_CALCRECT makes DrawText write the text's extent into r instead of drawing, so the size is
  // read back from r and the returned height is not needed.
  DrawText(dc_, text.c_str(), static_cast<int>(text.size()), &r, format | DT_CALCRECT);
  return {r.right - r.left, r.bottom - r.top};
}

}  // namespace platform::gdi
