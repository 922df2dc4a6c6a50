// What a subsystem (Image Windows, Text Windows, the boxes) offers the runtime and the core:
// one record each, plain data and function pointers, filled in by the subsystem itself. A null
// pointer or an empty list (what a record leaves out) means the subsystem has nothing of that
// kind. The runtime installs
// the records in the subsystems' order (core/installed_subsystems.h), which is also the order
// of their window classes and of the windows snapped to.
#pragma once

#include <span>
#include <vector>

#include "core/request_channel_record.h"
#include "core/window_info_listing.h"
#include "platform/types.h"
#include "platform/window/window.h"

enum class ClassBackground { kButtonFace, kBlack };

// A window class the runtime registers at start-up (arrow cursor, no icon, no class menu, no
// extra bytes).
struct WindowClassEntry {
  const platform::WCHAR* name;
  platform::WNDPROC procedure;
  platform::UINT style;
  ClassBackground background;
};

// One of the Image Window's commands (1004 to 1071), run on the worker for the window whose
// menu or key chose it. Each is the subsystem's that has what the command needs (the image
// clipboard and files, the drawing and the pickers, the Text Window prompts).
struct ImageCommandEntry {
  int id;
  void (*run)(platform::HWND window) = nullptr;
};

// A request code the subsystem carries out on the worker. `openAlready`, when given, answers
// the window the request would open if it is open already: the poster then brings that window
// to the front instead of posting. `lowestFree`, when given, answers the lowest index the
// request could open now, -1 when every one is in use (the Main Window's by-hand commands).
struct RequestEntry {
  int code;
  void (*carry)(RequestChannelRecord& request) = nullptr;
  platform::HWND (*openAlready)(int index) = nullptr;
  int (*lowestFree)() = nullptr;
};

struct SubsystemRecord {
  // Start-up step 4: the subsystem's tables in their start-up state.
  void (*reset)() = nullptr;
  std::span<const WindowClassEntry> windowClasses = {};
  // Exit, first of all: end what waits for the user (a running line input).
  void (*endWaitsAtExit)() = nullptr;
  // Exit, once the worker has been asked to stop: close what the subsystem keeps open.
  void (*closeAtExit)() = nullptr;
  // Appends the subsystem's windows that other windows snap to, in snap order.
  void (*listWindowsToSnapTo)(std::vector<platform::HWND>* windows) = nullptr;
  // The worker's pump offers each message here first (IsDialogMessage); true when taken.
  bool (*offerDialogMessage)(platform::MSG* msg) = nullptr;
  // True while `msg`, next in its queue, must stay there: the pumps stop before it.
  bool (*holdsMessage)(const platform::MSG& msg) = nullptr;
  // True while a line input runs (the Main Window's menu greys Start meanwhile).
  bool (*lineInputRunning)() = nullptr;
  // Lists the subsystem's open windows and the source lines that recreate them (worker).
  void (*listWindowInfo)(WindowInfoListing& listing) = nullptr;
  // A bitmap read from the clipboard, which the caller owns, or null (the Main Window's paste).
  platform::HBITMAP (*readClipboardBitmap)() = nullptr;
  // The current Text Window's window while it is open, else null (any thread).
  platform::HWND (*currentTextWindow)() = nullptr;
  std::span<const RequestEntry> requests = {};
  std::span<const ImageCommandEntry> imageCommands = {};
};
