/*
 * Draws a bevel as two L-shaped strokes, top-left then bottom-right, whose light and dark pens
 * trade places when sunken.
 */
#include "platform/controls/control_classes.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/system_colours.h"

namespace platform::controls {

void DrawEdge3D(HDC dc, RECT r, bool sunken) {
  HPEN light = CreatePen(PS_SOLID, 1, SystemColour(COLOR_BTNHIGHLIGHT));
  HPEN dark = CreatePen(PS_SOLID, 1, SystemColour(COLOR_BTNSHADOW));
  HGDIOBJ old = SelectObject(dc, sunken ? dark : light);
  MoveToEx(dc, r.left, r.bottom - 1, nullptr);
  LineTo(dc, r.left, r.top);
  LineTo(dc, r.right - 1, r.top);
  // LineTo leaves out its end point, so the corner where the pen changes belongs to this second
  // stroke.
  SelectObject(dc, sunken ? light : dark);
  LineTo(dc, r.right - 1, r.bottom - 1);
  LineTo(dc, r.left, r.bottom - 1);
  // The pens must be out of the DC before they are deleted.
  SelectObject(dc, old);
  DeleteObject(light);
  DeleteObject(dark);
}

}  // namespace platform::controls
