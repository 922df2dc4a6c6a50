// A backend that hands every call to another one and shows each present to a watcher once the
// other one has it:
// tests and benchmarks see what reaches the display without a display of their own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/backend.h"

// Wraps a display backend it owns and passes each call on with its arguments unchanged, so the
// program works with the real display's sizes, surfaces and clipboard. Present is the one call
// with an addition: the watcher gets the same arguments after the display has returned. The
// watcher runs on the presenting thread, so a slow one delays the present.
class WatchedBackend final : public platform::Backend {
 public:
  using Watcher = std::function<void(platform::HWND id, const platform::PixelView& pixels,
                                     const platform::RECT& damage)>;

  // Takes over the display. Neither argument is checked, so both must be usable: a null display
  // fails at the first forwarded call, an empty watcher at the first present.
  WatchedBackend(std::unique_ptr<platform::Backend> display, Watcher watcher)
      : display_(std::move(display)), watcher_(std::move(watcher)) {}

  void Present(platform::HWND id, const platform::PixelView& pixels,
               const platform::RECT& damage) override {
    display_->Present(id, pixels, damage);
    // The pixels and the damage are passed by reference, so a watcher must copy what it wants to
    // keep beyond this call.
    watcher_(id, pixels, damage);
  }
  // The display gets the host itself, so what it reports to the host does not pass through this
  // class.
  void Start(platform::BackendHost& host) override { display_->Start(host); }
  platform::SIZE ScreenSize() override { return display_->ScreenSize(); }
  platform::RECT WorkArea() override { return display_->WorkArea(); }
  int ScreenDepth() override { return display_->ScreenDepth(); }
  void CreateSurface(platform::HWND id, platform::SurfaceKind kind,
                     const platform::RECT& outer) override {
    display_->CreateSurface(id, kind, outer);
  }
  void DestroySurface(platform::HWND id) override { display_->DestroySurface(id); }
  void MoveSurface(platform::HWND id, const platform::RECT& outer) override {
    display_->MoveSurface(id, outer);
  }
  void ShowSurface(platform::HWND id, bool visible) override { display_->ShowSurface(id, visible); }
  void RaiseSurface(platform::HWND id) override { display_->RaiseSurface(id); }
  void SetSurfaceTitle(platform::HWND id, const std::u16string& title) override {
    display_->SetSurfaceTitle(id, title);
  }
  void OfferClipboard(const std::vector<std::string>& formats) override {
    display_->OfferClipboard(formats);
  }
  std::vector<std::string> ClipboardFormats() override { return display_->ClipboardFormats(); }
  bool FetchClipboard(const std::string& format, std::vector<platform::BYTE>* data) override {
    return display_->FetchClipboard(format, data);
  }

 private:
  std::unique_ptr<platform::Backend> display_;
  Watcher watcher_;
};
