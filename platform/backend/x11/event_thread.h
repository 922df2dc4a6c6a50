// The thread that reads the connection's events and hands each to the handler for its type.
//
// It sleeps in poll() on the connection and a wake-up pipe. Other threads' Xlib calls can
// read events into Xlib's queue without touching the socket again, so after such calls the
// backend calls Wake() when events are queued, and the thread drains the queue.
#pragma once

#include <X11/Xlib.h>

#include <atomic>
#include <thread>

#include "platform/backend/host.h"
#include "platform/backend/x11/connection.h"
#include "platform/backend/x11/desktop_changes.h"
#include "platform/backend/x11/keyboard.h"
#include "platform/backend/x11/x11_clipboard.h"
#include "platform/backend/x11/xdnd_target.h"

namespace platform::x11 {

class EventThread {
 public:
  // `atoms` are the connection's (copied); pointer positions are divided by `scale` before they
  // are reported. `helperWindow` serves the input method as its
  // client window; it, `host`, which hears every event, `clipboard`, which takes the
  // selection traffic first, and `records`, which learn where the server put the surfaces,
  // must outlive this.
  EventThread(Display* display, const Atoms& atoms, ScreenScale scale, Window helperWindow,
              BackendHost& host, X11Clipboard& clipboard, SurfaceRecords& records);
  ~EventThread();  // stops the thread and waits for it
  EventThread(const EventThread&) = delete;
  EventThread& operator=(const EventThread&) = delete;

  void Wake();

 private:
  void Run();
  void DispatchQueued();

  Display* display_;
  const Atoms atoms_;
  const ScreenScale scale_;
  BackendHost& host_;
  X11Clipboard& clipboard_;
  Keyboard keyboard_;
  XdndTarget drops_;
  DesktopChanges desktop_;
  int wakeRead_ = -1;
  int wakeWrite_ = -1;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace platform::x11
