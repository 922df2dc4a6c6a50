// A surface's pixels on the client side, in the server's pixel format, and the request that
// copies a rectangle of them into a drawable: XShmPutImage from a shared memory segment where
// the server has MIT-SHM and attaching works, XPutImage otherwise.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include "platform/backend/backend.h"
#include "platform/backend/x11/connection.h"

namespace platform::x11 {

class FrameImage {
 public:
  FrameImage(const Connection& connection, int width, int height);
  ~FrameImage();
  FrameImage(const FrameImage&) = delete;
  FrameImage& operator=(const FrameImage&) = delete;

  // Converts the rectangle (x, y, w, h) of `pixels` into the image at the same place. The
  // rectangle lies inside both.
  void Store(const PixelView& pixels, int x, int y, int w, int h);
  // Sends the rectangle to (x, y) of `target`. With shared memory the image must not be
  // stored into again before the server has read it (the caller syncs).
  void Put(Drawable target, GC gc, int x, int y, int w, int h);
  // Whether a surface of this size can use the image.
  bool Holds(int width, int height) const {
    return width <= image_->width && height <= image_->height;
  }

 private:
  bool AttachShared(int width, int height);

  const Connection& connection_;
  XImage* image_ = nullptr;
  XShmSegmentInfo segment_{};
  bool shared_ = false;
};

}  // namespace platform::x11
