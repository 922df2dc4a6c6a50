// Native surfaces: window attributes and properties, the background pixmap and presenting.
#include "platform/backend/x11/surface.h"

#include <X11/Xutil.h>

#include <algorithm>

#include "platform/backend/x11/window_manager_hints.h"
#include "platform/text/codepage.h"

namespace platform::x11 {
namespace {

// StructureNotify: where the server and a window manager put the window (and its frame);
// FocusChange: whether it has the keyboard.
constexpr long kEventMask = KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask |
                            PointerMotionMask | StructureNotifyMask | FocusChangeMask;

// X windows cannot be empty; an empty surface is shown as one pixel.
int Extent(LONG from, LONG to) {
  return std::max<LONG>(1, to - from);
}

int RoomFor(int extent) {
  return (extent + 63) / 64 * 64;
}

}  // namespace

Surface::Surface(const Connection& connection, HWND id, SurfaceKind kind, const RECT& outer,
                 const SurfaceRole& role, Window owner)
    : connection_(connection), kind_(kind), placed_(outer) {
  Display* d = connection.display;
  width_ = Extent(outer.left, outer.right);
  height_ = Extent(outer.top, outer.bottom);
  XSetWindowAttributes attributes{};
  attributes.background_pixmap = None;
  attributes.override_redirect = kind == SurfaceKind::kPopup ? True : False;
  attributes.save_under = kind == SurfaceKind::kPopup ? True : False;
  attributes.event_mask = kEventMask;
  const ScreenScale& scale = connection.scale;
  window_ =
      XCreateWindow(d, connection.root, scale.ToScreen(outer.left), scale.ToScreen(outer.top),
                    scale.ToScreen(width_), scale.ToScreen(height_), 0, connection.depth,
                    InputOutput, connection.visual,
                    CWBackPixmap | CWOverrideRedirect | CWSaveUnder | CWEventMask, &attributes);
  gc_ = XCreateGC(d, window_, 0, nullptr);
  CreatePixels(width_, height_);

  XSaveContext(d, window_, SurfaceIdContext(), reinterpret_cast<XPointer>(id));
  SetWindowManagerHints(connection, window_, kind, role, owner);
  XFlush(d);
}

Surface::~Surface() {
  Display* d = connection_.display;
  XDeleteContext(d, window_, SurfaceIdContext());
  XDestroyWindow(d, window_);
  XFreePixmap(d, pixmap_);
  XFreeGC(d, gc_);
  image_.reset();
  XFlush(d);
}

// A new pixmap of the new size keeps what the old one showed where both overlap; the rest is
// black until the layer presents it.
void Surface::CreatePixels(int width, int height) {
  Display* d = connection_.display;
  const ScreenScale& scale = connection_.scale;
  const Pixmap pixmap =
      XCreatePixmap(d, window_, scale.ToScreen(width), scale.ToScreen(height), connection_.depth);
  XSetForeground(d, gc_, 0);
  XFillRectangle(d, pixmap, gc_, 0, 0, scale.ToScreen(width), scale.ToScreen(height));
  if (pixmap_ != 0) {
    XCopyArea(d, pixmap_, pixmap, gc_, 0, 0, scale.ToScreen(std::min(width, width_)),
              scale.ToScreen(std::min(height, height_)), 0, 0);
    XFreePixmap(d, pixmap_);
  }
  pixmap_ = pixmap;
  XSetWindowBackgroundPixmap(d, window_, pixmap_);
  // Frame sizing resizes step by step; the image only grows, with room to spare. An image
  // going away may still be read by the server: its segment is detached after the reads.
  if (image_ == nullptr || !image_->Holds(width, height)) {
    image_.reset();
    image_ = std::make_unique<FrameImage>(connection_, RoomFor(width), RoomFor(height));
  }
  width_ = width;
  height_ = height;
}

void Surface::Move(const RECT& outer) {
  const int width = Extent(outer.left, outer.right);
  const int height = Extent(outer.top, outer.bottom);
  if (width != width_ || height != height_) CreatePixels(width, height);
  const ScreenScale& scale = connection_.scale;
  XMoveResizeWindow(connection_.display, window_, scale.ToScreen(outer.left),
                    scale.ToScreen(outer.top), scale.ToScreen(width), scale.ToScreen(height));
  XFlush(connection_.display);
  moves_.Asked(RECT{outer.left, outer.top, outer.left + width, outer.top + height});
}

// A restack or a repeated report leaves the place as it was. The answer to one of the
// backend's own moves changes nothing either: the pixels already have the size it asked for,
// and a later move may have changed it again since (frame sizing moves step by step).
bool Surface::Placed(const RECT& outer) {
  if (outer == placed_) return false;
  placed_ = outer;
  if (!moves_.Seen(outer)) return false;
  const int width = Extent(outer.left, outer.right);
  const int height = Extent(outer.top, outer.bottom);
  if (width != width_ || height != height_) CreatePixels(width, height);
  return true;
}

void Surface::Show(bool visible) {
  if (visible) {
    XMapWindow(connection_.display, window_);
  } else {
    XUnmapWindow(connection_.display, window_);
  }
  visible_ = visible;
  XFlush(connection_.display);
}

void Surface::Raise() {
  XRaiseWindow(connection_.display, window_);
}

bool Surface::TakeFocus() {
  Display* d = connection_.display;
  // Focusing a window that is not viewable yet (a window manager may still be mapping it)
  // fails with an X error, which the connection counts and otherwise ignores.
  const bool asked = kind_ == SurfaceKind::kTopLevel && visible_;
  if (asked) {
    XSetInputFocus(d, window_, RevertToPointerRoot, CurrentTime);
    AskToActivate(connection_, window_);
  }
  XFlush(d);
  return asked;
}

void Surface::SetTitle(const std::u16string& title) {
  SetTitleHints(connection_, window_, Utf16ToUtf8(title));
  XFlush(connection_.display);
}

void Surface::Present(const PixelView& pixels, const RECT& damage) {
  const int left = std::max<LONG>(damage.left, 0);
  const int top = std::max<LONG>(damage.top, 0);
  const int right =
      std::min({damage.right, static_cast<LONG>(width_), static_cast<LONG>(pixels.width)});
  const int bottom =
      std::min({damage.bottom, static_cast<LONG>(height_), static_cast<LONG>(pixels.height)});
  if (right <= left || bottom <= top || pixels.pixels == nullptr) return;
  const int w = right - left;
  const int h = bottom - top;
  image_->Send(pixels, pixmap_, gc_, left, top, w, h);
  const ScreenScale& scale = connection_.scale;
  XClearArea(connection_.display, window_, scale.ToScreen(left), scale.ToScreen(top),
             scale.ToScreen(w), scale.ToScreen(h), False);
  XFlush(connection_.display);
}

}  // namespace platform::x11
