// Client-side pixel images: shared memory set-up and 0x00RRGGBB conversion.
#include "platform/backend/x11/frame_image.h"

#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdlib>

namespace platform::x11 {
FrameImage::FrameImage(const Connection& connection, int width, int height)
    : connection_(connection), width_(width), height_(height) {
  if (connection.hasShm && AttachShared(width, height * kSharedBuffers)) {
    buffers_ = kSharedBuffers;
    return;
  }
  // XDestroyImage frees the data with free().
  char* data = static_cast<char*>(std::calloc(static_cast<std::size_t>(width) * height, 4));
  image_ = XCreateImage(connection.display, connection.visual, connection.depth, ZPixmap, 0, data,
                        width, height, 32, 0);
}

// Shared memory needs the server on this machine and allowed to attach; a failed attach
// shows only as an X error, so it is synced and checked.
bool FrameImage::AttachShared(int width, int height) {
  Display* d = connection_.display;
  image_ = XShmCreateImage(d, connection_.visual, connection_.depth, ZPixmap, nullptr, &segment_,
                           width, height);
  if (image_ == nullptr) return false;
  const auto bytes = static_cast<std::size_t>(image_->bytes_per_line) * image_->height;
  segment_.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  void* address =
      segment_.shmid < 0 ? reinterpret_cast<void*>(-1) : shmat(segment_.shmid, nullptr, 0);
  if (address == reinterpret_cast<void*>(-1)) {
    if (segment_.shmid >= 0) shmctl(segment_.shmid, IPC_RMID, nullptr);
    XDestroyImage(image_);
    image_ = nullptr;
    return false;
  }
  segment_.shmaddr = image_->data = static_cast<char*>(address);
  segment_.readOnly = False;
  const unsigned long errorsBefore = XErrorCount();
  const bool attached =
      XShmAttach(d, &segment_) && (XSync(d, False), XErrorCount() == errorsBefore);
  // Marked for removal now, the segment goes away when both sides have detached.
  shmctl(segment_.shmid, IPC_RMID, nullptr);
  if (!attached) {
    shmdt(segment_.shmaddr);
    XDestroyImage(image_);
    image_ = nullptr;
    return false;
  }
  shared_ = true;
  return true;
}

FrameImage::~FrameImage() {
  if (image_ == nullptr) return;
  if (shared_) {
    XShmDetach(connection_.display, &segment_);
    XDestroyImage(image_);
    shmdt(segment_.shmaddr);
  } else {
    XDestroyImage(image_);
  }
}

void FrameImage::Send(const PixelView& pixels, Drawable target, GC gc, int x, int y, int w, int h) {
  const int buffer = nextBuffer_;
  nextBuffer_ = (nextBuffer_ + 1) % buffers_;
  Display* d = connection_.display;
  if (!shared_) {
    Store(pixels, 0, x, y, w, h);
    // The pixels are copied into the request: the image is free again at once.
    XPutImage(d, target, gc, image_, x, y, x, y, w, h);
    return;
  }
  AwaitRead(buffer);
  const int top = buffer * height_;
  Store(pixels, top, x, y, w, h);
  // The server answers with a completion event once it has read the buffer; the event thread
  // reading that event tells Xlib the request was processed (AwaitRead looks there).
  XLockDisplay(d);
  lastPut_[buffer] = NextRequest(d);
  XShmPutImage(d, target, gc, image_, x, top + y, x, y, w, h, True);
  XUnlockDisplay(d);
}

// Waits with a round trip only when the server has not got as far as the buffer's last put,
// which at one present a frame and two buffers it has almost always done.
void FrameImage::AwaitRead(int buffer) {
  if (lastPut_[buffer] == 0) return;
  Display* d = connection_.display;
  XLockDisplay(d);
  const bool read = LastKnownRequestProcessed(d) >= lastPut_[buffer];
  XUnlockDisplay(d);
  if (!read) XSync(d, False);
  lastPut_[buffer] = 0;
}

void FrameImage::Store(const PixelView& pixels, int top, int x, int y, int w, int h) {
  for (int row = y; row < y + h; ++row) {
    const std::uint32_t* from =
        pixels.pixels + static_cast<std::ptrdiff_t>(row) * pixels.stride + x;
    auto* to = reinterpret_cast<std::uint32_t*>(
                   image_->data + static_cast<std::ptrdiff_t>(top + row) * image_->bytes_per_line) +
               x;
    ConvertRow(from, to, w, connection_.format);
  }
}

}  // namespace platform::x11
