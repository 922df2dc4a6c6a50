// One native surface: an undecorated X window whose background is a pixmap holding the last
// presented pixels, so that the server repaints exposed parts by itself. Its calls take the
// layer's pixels; the window and the pixmap are as many times larger as the screen's scale.
#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <string>

#include "platform/backend/backend.h"
#include "platform/backend/x11/connection.h"
#include "platform/backend/x11/frame_image.h"
#include "platform/backend/x11/request_echoes.h"

namespace platform::x11 {

class Surface {
 public:
  // `owner` is the X window of `role.owner`'s surface, 0 for none.
  Surface(const Connection& connection, HWND id, SurfaceKind kind, const RECT& outer,
          const SurfaceRole& role, Window owner);
  ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  void Move(const RECT& outer);
  // The server (or a window manager) put the window at `outer`; whether that is news, not the
  // server carrying out one of this surface's moves or only restacking it. The pixels follow
  // a size a window manager gave.
  bool Placed(const RECT& outer);
  void Show(bool visible);
  // Above every other window of the screen (a window manager may decide otherwise).
  void Raise();
  // Gives a shown top-level surface the keyboard: without a window manager X focus would
  // follow the pointer, and keys typed elsewhere would be lost; a window manager is asked to
  // activate it as well. Whether the server and a window manager were asked.
  bool TakeFocus();
  void SetTitle(const std::u16string& title);
  // Shows `damage` of `pixels` (clipped to both). Returns once the requests are flushed,
  // without waiting for the server to answer.
  void Present(const PixelView& pixels, const RECT& damage);
  Window XWindow() const { return window_; }
  SurfaceKind Kind() const { return kind_; }

 private:
  void CreatePixels(int width, int height);

  const Connection& connection_;
  const SurfaceKind kind_;
  Window window_ = 0;
  Pixmap pixmap_ = 0;
  GC gc_ = nullptr;
  std::unique_ptr<FrameImage> image_;
  int width_ = 0;  // in the layer's pixels, as every size and place kept here
  int height_ = 0;
  bool visible_ = false;
  // Where the server last put the window, and the moves asked for since.
  RECT placed_{};
  RequestEchoes<RECT> moves_;
};

}  // namespace platform::x11
