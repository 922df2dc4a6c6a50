// A surface's pixels on the client side, in the server's pixel format, and the request that
// copies a rectangle of them into a drawable: XShmPutImage from a shared memory segment where
// the server has MIT-SHM and attaching works, XPutImage otherwise. Neither ever waits for the
// server: a present costs one request and a flush, however many come in a burst.
//
// Sizes and rectangles are the layer's pixels; on a scaled screen (screen_scale.h) the image
// holds each of them repeated into a square of the scale's size, and sends that.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <array>

#include "platform/backend/backend.h"
#include "platform/backend/x11/connection.h"

namespace platform::x11 {

class FrameImage {
 public:
  FrameImage(const Connection& connection, int width, int height);
  ~FrameImage();
  FrameImage(const FrameImage&) = delete;
  FrameImage& operator=(const FrameImage&) = delete;

  // Converts the rectangle (x, y, w, h) of `pixels` and sends it to the same place in `target`;
  // the request goes out with the next flush, no reply is awaited. The rectangle lies inside
  // both. A shared buffer is read by the server some time after the request and is written
  // again only once the server has told so; while both are still being read, the pixels travel
  // in the request itself instead of waiting.
  void Send(const PixelView& pixels, Drawable target, GC gc, int x, int y, int w, int h);
  // Whether a surface of this size can use the image.
  bool Holds(int width, int height) const { return width <= width_ && height <= height_; }

 private:
  static constexpr int kSharedBuffers = 2;

  bool AttachShared(int width, int height);
  // A shared buffer the server has finished reading, or -1.
  int ReadSharedBuffer();
  void SendShared(const PixelView& pixels, int buffer, Drawable target, GC gc, int x, int y, int w,
                  int h);
  void SendCopied(const PixelView& pixels, Drawable target, GC gc, int x, int y, int w, int h);
  // `top` is the image row of the buffer's first row, in the screen's pixels.
  void Store(XImage* image, const PixelView& pixels, int top, int x, int y, int w, int h);
  void StoreRepeated(XImage* image, const PixelView& pixels, int top, int x, int y, int w, int h);

  const Connection& connection_;
  const ScreenScale scale_;
  int width_ = 0;
  int height_ = 0;  // of one buffer; shared buffer b's rows start at b * height_ (scaled)
  XImage* shared_ = nullptr;
  XShmSegmentInfo segment_{};
  // Client memory whose pixels are copied into the request; made when first needed.
  XImage* copied_ = nullptr;
  // The request number of each shared buffer's last put, 0 when the server has read it.
  std::array<unsigned long, kSharedBuffers> lastPut_{};
};

}  // namespace platform::x11
