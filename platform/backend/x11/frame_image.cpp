// Client-side pixel images: shared memory set-up and 0x00RRGGBB conversion.
#include "platform/backend/x11/frame_image.h"

#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdlib>
#include <cstring>

namespace platform::x11 {
namespace {

// XDestroyImage frees the data with free().
XImage* CreateCopiedImage(const Connection& connection, int width, int height) {
  char* data = static_cast<char*>(std::calloc(static_cast<std::size_t>(width) * height, 4));
  return XCreateImage(connection.display, connection.visual, connection.depth, ZPixmap, 0, data,
                      width, height, 32, 0);
}

}  // namespace

FrameImage::FrameImage(const Connection& connection, int width, int height)
    : connection_(connection), scale_(connection.scale), width_(width), height_(height) {
  const int screenWidth = scale_.ToScreen(width), screenHeight = scale_.ToScreen(height);
  if (connection.hasShm && AttachShared(screenWidth, screenHeight * kSharedBuffers)) return;
  copied_ = CreateCopiedImage(connection, screenWidth, screenHeight);
}

// Shared memory needs the server on this machine and allowed to attach; a failed attach
// shows only as an X error, so it is synced and checked (once, when the image is made).
bool FrameImage::AttachShared(int width, int height) {
  Display* d = connection_.display;
  XImage* image = XShmCreateImage(d, connection_.visual, connection_.depth, ZPixmap, nullptr,
                                  &segment_, width, height);
  if (image == nullptr) return false;
  const auto bytes = static_cast<std::size_t>(image->bytes_per_line) * image->height;
  segment_.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  void* address =
      segment_.shmid < 0 ? reinterpret_cast<void*>(-1) : shmat(segment_.shmid, nullptr, 0);
  if (address == reinterpret_cast<void*>(-1)) {
    if (segment_.shmid >= 0) shmctl(segment_.shmid, IPC_RMID, nullptr);
    XDestroyImage(image);
    return false;
  }
  segment_.shmaddr = image->data = static_cast<char*>(address);
  segment_.readOnly = False;
  const unsigned long errorsBefore = XErrorCount();
  const bool attached =
      XShmAttach(d, &segment_) && (XSync(d, False), XErrorCount() == errorsBefore);
  // Marked for removal now, the segment goes away when both sides have detached.
  shmctl(segment_.shmid, IPC_RMID, nullptr);
  if (!attached) {
    shmdt(segment_.shmaddr);
    XDestroyImage(image);
    return false;
  }
  shared_ = image;
  return true;
}

FrameImage::~FrameImage() {
  if (shared_ != nullptr) {
    XShmDetach(connection_.display, &segment_);
    XDestroyImage(shared_);
    shmdt(segment_.shmaddr);
  }
  if (copied_ != nullptr) XDestroyImage(copied_);
}

void FrameImage::Send(const PixelView& pixels, Drawable target, GC gc, int x, int y, int w, int h) {
  const int buffer = shared_ != nullptr ? ReadSharedBuffer() : -1;
  if (buffer >= 0) {
    SendShared(pixels, buffer, target, gc, x, y, w, h);
  } else {
    SendCopied(pixels, target, gc, x, y, w, h);
  }
}

// The server's completion event for a put, read by the event thread, tells Xlib that the put's
// request was processed; nothing here asks the server.
int FrameImage::ReadSharedBuffer() {
  Display* d = connection_.display;
  XLockDisplay(d);
  const unsigned long processed = LastKnownRequestProcessed(d);
  XUnlockDisplay(d);
  for (int b = 0; b < kSharedBuffers; ++b) {
    if (lastPut_[b] != 0 && processed >= lastPut_[b]) lastPut_[b] = 0;
    if (lastPut_[b] == 0) return b;
  }
  return -1;
}

void FrameImage::SendShared(const PixelView& pixels, int buffer, Drawable target, GC gc, int x,
                            int y, int w, int h) {
  const ScreenScale& s = scale_;
  const int top = buffer * s.ToScreen(height_);
  Store(shared_, pixels, top, x, y, w, h);
  Display* d = connection_.display;
  XLockDisplay(d);
  lastPut_[buffer] = NextRequest(d);
  XShmPutImage(d, target, gc, shared_, s.ToScreen(x), top + s.ToScreen(y), s.ToScreen(x),
               s.ToScreen(y), s.ToScreen(w), s.ToScreen(h), True);
  XUnlockDisplay(d);
}

// The pixels are copied into the request: the image is free again at once.
void FrameImage::SendCopied(const PixelView& pixels, Drawable target, GC gc, int x, int y, int w,
                            int h) {
  const ScreenScale& s = scale_;
  if (copied_ == nullptr)
    copied_ = CreateCopiedImage(connection_, s.ToScreen(width_), s.ToScreen(height_));
  Store(copied_, pixels, 0, x, y, w, h);
  XPutImage(connection_.display, target, gc, copied_, s.ToScreen(x), s.ToScreen(y), s.ToScreen(x),
            s.ToScreen(y), s.ToScreen(w), s.ToScreen(h));
}

void FrameImage::Store(XImage* image, const PixelView& pixels, int top, int x, int y, int w,
                       int h) {
  if (scale_.factor != 1) return StoreRepeated(image, pixels, top, x, y, w, h);
  for (int row = y; row < y + h; ++row) {
    const std::uint32_t* from =
        pixels.pixels + static_cast<std::ptrdiff_t>(row) * pixels.stride + x;
    auto* to = reinterpret_cast<std::uint32_t*>(
                   image->data + static_cast<std::ptrdiff_t>(top + row) * image->bytes_per_line) +
               x;
    ConvertRow(from, to, w, connection_.format);
  }
}

// Each row is converted into the first of its image rows, its pixels spread out in place, and
// that row copied into the rows below it.
void FrameImage::StoreRepeated(XImage* image, const PixelView& pixels, int top, int x, int y, int w,
                               int h) {
  const int factor = scale_.factor;
  const auto rowBytes = static_cast<std::size_t>(w) * factor * sizeof(std::uint32_t);
  for (int row = y; row < y + h; ++row) {
    const std::uint32_t* from =
        pixels.pixels + static_cast<std::ptrdiff_t>(row) * pixels.stride + x;
    char* first = image->data +
                  static_cast<std::ptrdiff_t>(top + row * factor) * image->bytes_per_line +
                  static_cast<std::ptrdiff_t>(x) * factor * sizeof(std::uint32_t);
    auto* to = reinterpret_cast<std::uint32_t*>(first);
    ConvertRow(from, to, w, connection_.format);
    RepeatPixels(to, w, factor);
    for (int copy = 1; copy < factor; ++copy)
      std::memcpy(first + static_cast<std::ptrdiff_t>(copy) * image->bytes_per_line, first,
                  rowBytes);
  }
}

}  // namespace platform::x11
