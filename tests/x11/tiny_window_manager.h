// The least a window manager does, for tests of the backend under one: a second client that
// takes the root's substructure redirection, maps what asks to be mapped, carries out the
// configure requests it is sent (raises among them) and gives the focus to a window whose
// activation is asked for. It neither reparents nor decorates.
#pragma once

#include <X11/Xlib.h>

#include <atomic>
#include <string>
#include <thread>

namespace x11test {

class TinyWindowManager {
 public:
  // Connects to `display` and starts managing; `running()` tells whether it could (only one
  // client at a time can redirect the root).
  explicit TinyWindowManager(const std::string& display);
  ~TinyWindowManager();  // stops managing, as a window manager that ends
  TinyWindowManager(const TinyWindowManager&) = delete;
  TinyWindowManager& operator=(const TinyWindowManager&) = delete;

  bool running() const { return thread_.joinable(); }
  // How many requests it has carried out: maps, configures and activations.
  int handled() const { return handled_.load(); }

 private:
  void Run();
  void Handle(const XEvent& event);

  Display* display_ = nullptr;
  Atom activate_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> handled_{0};
  std::thread thread_;
};

}  // namespace x11test
