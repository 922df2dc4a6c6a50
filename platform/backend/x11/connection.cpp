// Opening the display and reading the properties of its default screen.
#include "platform/backend/x11/connection.h"

#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <atomic>
#include <optional>

namespace platform::x11 {
namespace {

// Shared by the whole process, so a rise between two reads may come from another thread's request;
// relaxed order is enough because no other data is published through it.
std::atomic<unsigned long> errorCount{0};

int CountError(Display*, XErrorEvent*) {
  errorCount.fetch_add(1, std::memory_order_relaxed);
  return 0;
}

// Depth counts the meaningful bits, not the storage: a depth of 24 is commonly kept in 32-bit
// pixels. Gives 0 when the server lists no such depth, which ReadVisual then rejects.
int BitsPerPixelOfDepth(Display* display, int depth) {
  int count = 0;
  XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
  int bits = 0;
  for (int i = 0; i < count; ++i) {
    if (formats[i].depth == depth) bits = formats[i].bits_per_pixel;
  }
  if (formats != nullptr) XFree(formats);
  return bits;
}

bool ReadVisual(Connection* c) {
  c->visual = DefaultVisual(c->display, c->screen);
  c->depth = DefaultDepth(c->display, c->screen);
  c->bitsPerPixel = BitsPerPixelOfDepth(c->display, c->depth);
  if (c->visual->c_class != TrueColor || (c->depth != 24 && c->depth != 32) ||
      c->bitsPerPixel != 32) {
    return false;
  }
  const std::optional<PixelFormat> format =
      PixelFormatOf(c->visual->red_mask, c->visual->green_mask, c->visual->blue_mask,
                    ImageByteOrder(c->display) == LSBFirst);
  if (!format) return false;
  c->format = *format;
  return true;
}

Atoms InternAtoms(Display* display) {
  // The values fill Atoms by position, so this order must match the struct's; a swap would still
  // compile. False creates a missing atom rather than returning None.
  return Atoms{XInternAtom(display, "_MOTIF_WM_HINTS", False),
               XInternAtom(display, "_NET_WM_NAME", False),
               XInternAtom(display, "UTF8_STRING", False),
               XInternAtom(display, "_NET_WORKAREA", False),
               XInternAtom(display, "_NET_CURRENT_DESKTOP", False),
               XInternAtom(display, "WM_PROTOCOLS", False),
               XInternAtom(display, "WM_DELETE_WINDOW", False),
               XInternAtom(display, "_NET_ACTIVE_WINDOW", False),
               XInternAtom(display, "_NET_CLIENT_LIST_STACKING", False)};
}

}  // namespace

Connection::~Connection() {
  if (display != nullptr) XCloseDisplay(display);
}

std::unique_ptr<Connection> OpenConnection(const char* ownScaleVariable) {
  // Has to precede every other Xlib call, since the display is used from more than one thread.
  XInitThreads();
  auto c = std::make_unique<Connection>();
  c->display = XOpenDisplay(nullptr);
  if (c->display == nullptr) return nullptr;
  XSetErrorHandler(CountError);
  c->screen = DefaultScreen(c->display);
  c->root = RootWindow(c->display, c->screen);
  // Returning here destroys the Connection, whose destructor closes the display.
  if (!ReadVisual(c.get())) return nullptr;
  // Tells only that the server has the extension; attaching a segment can still fail, for instance
  // on a remote display.
  c->hasShm = XShmQueryExtension(c->display) == True;
  c->atoms = InternAtoms(c->display);
  c->scale = ScreenScale{ReadScale(c->display, ownScaleVariable)};
  return c;
}

unsigned long XErrorCount() {
  return errorCount.load(std::memory_order_relaxed);
}

XContext SurfaceIdContext() {
  // XUniqueContext gives a new key on each call, so one is kept for saving and finding alike.
  static const XContext context = XUniqueContext();
  return context;
}

HWND SurfaceShownIn(Display* display, Window window) {
  XPointer id = nullptr;
  if (XFindContext(display, window, SurfaceIdContext(), &id) != 0) return nullptr;
  return reinterpret_cast<HWND>(id);
}

}  // namespace platform::x11
