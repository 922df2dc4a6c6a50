// Client-side pixel images: shared memory set-up and 0x00RRGGBB conversion.
#include "platform/backend/x11/frame_image.h"

#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdlib>

namespace platform::x11 {
FrameImage::FrameImage(const Connection& connection, int width, int height)
    : connection_(connection) {
  if (connection.hasShm && AttachShared(width, height)) return;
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

void FrameImage::Store(const PixelView& pixels, int x, int y, int w, int h) {
  for (int row = y; row < y + h; ++row) {
    const std::uint32_t* from =
        pixels.pixels + static_cast<std::ptrdiff_t>(row) * pixels.stride + x;
    auto* to = reinterpret_cast<std::uint32_t*>(image_->data + static_cast<std::ptrdiff_t>(row) *
                                                                   image_->bytes_per_line) +
               x;
    ConvertRow(from, to, w, connection_.format);
  }
}

void FrameImage::Put(Drawable target, GC gc, int x, int y, int w, int h) {
  if (shared_) {
    XShmPutImage(connection_.display, target, gc, image_, x, y, x, y, w, h, False);
  } else {
    XPutImage(connection_.display, target, gc, image_, x, y, x, y, w, h);
  }
}

}  // namespace platform::x11
