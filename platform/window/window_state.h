// The window layer's private state: classes, windows, thread queues and the one lock that
// guards them.
//
// Start reading here. Every record below is reached only under `WindowLock()`; nothing in the
// layer calls a window procedure, the backend or another thread's wait while holding it.
// Window procedures always run on the owner thread, delivered from that thread's queue.
#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/rect.h"
#include "platform/system/thread_rules.h"
#include "platform/window/window.h"

namespace platform::wm {

struct WindowClass {
  std::u16string name;
  UINT style = 0;
  WNDPROC proc = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
};

// Key state as a thread sees it: the state at the moment its last input message was queued.
using KeyStates = std::array<BYTE, 256>;  // bit 7 down, bit 0 toggled

// A message sent from one thread to a window of another; the sender waits for `done`.
struct SentMessage {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  LRESULT result = 0;
  bool done = false;
  std::weak_ptr<struct ThreadQueue> sender;
};

struct QueuedMessage {
  MSG msg;
  bool input = false;
  std::shared_ptr<const KeyStates> keys;  // input only
  std::u16string text;                    // WM_KEYDOWN: what the key types
  // A key for the thread's focus window as it is when the thread takes the message (the
  // message's window is chosen then, not when the key was pressed).
  bool toFocus = false;
};

using Clock = std::chrono::steady_clock;

// A timer of a window (or of the thread, `hwnd` null); its WM_TIMER is due at `due`.
struct Timer {
  HWND hwnd = nullptr;
  UINT_PTR id = 0;
  std::chrono::milliseconds elapse{0};
  TIMERPROC proc = nullptr;
  Clock::time_point due;
};

// One per thread that has used a window service. Its own mutex guards the deques so that
// posting never waits for the window lock's holder; the wait itself is on `wake`.
struct ThreadQueue {
  DWORD thread = 0;
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<QueuedMessage> posted;
  std::deque<std::shared_ptr<SentMessage>> sent;
  std::vector<Timer> timers;
  bool quit = false;
  int quitCode = 0;
  bool woken = false;      // WakeThread without a message
  bool paintFlag = false;  // some window of this thread has an update region
  bool alive = true;
  bool waiting = false;
  std::uint64_t rests = 0;
  int inSendDelivery = 0;  // sent messages being handled right now

  // The thread's own input state, under WindowLock(): the window its keys go to and its
  // active top-level window. Another thread's activation never changes them.
  HWND focus = nullptr;
  HWND active = nullptr;

  // Owner thread only (no lock needed).
  KeyStates keys{};
  MSG lastMessage;
  std::u16string pendingText;  // text of the last WM_KEYDOWN retrieved, for TranslateMessage
};

struct Window {
  HWND handle = nullptr;
  std::shared_ptr<WindowClass> cls;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  std::u16string title;
  // Top-level: outer rectangle in screen coordinates. Child: in the parent's client coordinates.
  RECT rect;
  HWND parent = nullptr;       // children
  HWND owner = nullptr;        // top-level windows
  std::vector<HWND> children;  // top of the z-order first
  int controlId = 0;
  HMENU menu = nullptr;
  DWORD thread = 0;
  std::shared_ptr<ThreadQueue> queue;
  bool visible = false;
  bool enabled = true;
  bool destroying = false;
  bool created = false;
  bool popup = false;  // WS_POPUP without caption: menus, shown over everything
  RECT update;         // client coordinates; empty when valid
  bool erase = false;
  bool nonClientDirty = true;
  HBITMAP surface = nullptr;  // top-level windows only
  HDC ownDC = nullptr;        // CS_OWNDC
  std::intptr_t userData = 0;
  HFONT font = nullptr;
  bool acceptFiles = false;
  // Where a display's window manager last put the top-level window, for its thread to take
  // over (kDisplayPlacedMessage); `placedPending` while that message is on its way.
  RECT placed;
  bool placedPending = false;
};

// Posted to a top-level window whose thread is to take over the place a display gave it; its
// default handling moves and sizes the window there without telling the display again.
constexpr UINT kDisplayPlacedMessage = 0x03F0;
// SetWindowPos of a place the display reported: the backend is not asked to move the surface.
constexpr UINT kSwpFromDisplay = 0x80000000u;
void ApplyDisplayPlacement(HWND hwnd);

CheckedRecursiveMutex& WindowLock();

// Registry. All under WindowLock().
Window* Find(HWND hwnd);
std::shared_ptr<Window> FindShared(HWND hwnd);
std::shared_ptr<WindowClass> FindClass(const std::u16string& name);
std::unordered_map<std::u16string, std::shared_ptr<WindowClass>>& Classes();
// Top-level windows, front first.
std::vector<HWND>& ZOrder();
std::unordered_map<std::uintptr_t, std::shared_ptr<Window>>& AllWindows();

// The calling thread's queue, created on first use; and another thread's, if it has one.
std::shared_ptr<ThreadQueue> CurrentQueue();
std::shared_ptr<ThreadQueue> QueueOf(DWORD thread);
std::vector<std::shared_ptr<ThreadQueue>> AllQueues();

// Geometry (under the lock).
// The parent of a child window; nullptr for a top-level window.
Window* ParentOf(Window* w);
Window* TopLevelOf(Window* w);
RECT ScreenRect(Window* w);        // outer rectangle on the screen
RECT ClientScreenRect(Window* w);  // client area on the screen
RECT ClientRect(Window* w);        // client area in its own coordinates: (0, 0) at the top left
int FrameWidth(DWORD style, DWORD exStyle);
int CaptionHeight(DWORD style);
int MenuBarHeight(const Window* w);
// How far the client area lies inside the outer rectangle on each side, for a window of these
// styles with a menu bar of `menuBar` pixels.
RECT NonClientInsets(DWORD style, DWORD exStyle, int menuBar);
// Rectangle arithmetic (platform/rect.h), named here too so that wm::Offset and the like work.
using platform::Contains;
using platform::Intersect;
using platform::IsEmpty;
using platform::Offset;
using platform::Union;

// Delivery.
void PostToQueue(ThreadQueue& q, QueuedMessage m);
LRESULT CallProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Delivers the messages other threads have sent to the calling thread; true if any.
bool DeliverSentMessages(ThreadQueue& q);
void MarkPaintPending(Window* w);
// From the first window surface on, damaged surfaces reach the display through the presenter
// (presenter.cpp).
void StartPresenting();

// Where a window's client area lies on its top-level surface: the surface position of client
// (0, 0), and the visible part of the client area (clipped by every ancestor), in surface pixels.
void ClientMapping(Window* w, POINT* origin, RECT* clip);

// Painting of the parts the layer draws itself.
void PaintNonClient(HWND hwnd);
int HitTest(Window* w, POINT screen);

// A click makes its window's top-level window the foreground window as it is routed, so that
// the keys pressed after it go to that window's thread (under WindowLock()); the thread itself
// activates it when it takes the click from its queue.
void ClickedForeground(Window* w);
void ActivateOnClick(HWND hwnd);
void ForgetWindow(Window* w);  // focus, capture, activation, input routing
// The input state's window slots (under WindowLock()): the one foreground window, whether the
// display's keyboard focus is on a window of no surface of ours (then no caption is drawn
// active), and the capture.
HWND& ForegroundWindowSlot();
bool& DisplayFocusAway();
HWND& CaptureWindow();
// The window a key taken by the thread of `q` goes to now: the capture window if the thread
// holds it, else its focus window if that lies in its active window, else its active window;
// null when none can take keys (under WindowLock()).
HWND KeyTarget(const ThreadQueue& q);
// Whether the window's caption is drawn active (under WindowLock()).
bool DrawnActive(HWND hwnd);
// Sends to a window of this thread, posts to another's: notifications must never block.
void Notify(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Moves a top-level window to the front of its band (topmost windows stay above the rest).
void BringToFront(HWND hwnd);

// The windows of a thread that has ended go with it, without messages.
void ReleaseThreadWindows(DWORD thread);

// Timers (timers.cpp). The earliest due time (Clock::time_point::max() without timers), under
// the queue's mutex; and, taking the locks itself, the WM_TIMER of the first due timer that
// `hwnd` (null: any) lets through, restarted when `remove`.
Clock::time_point NextTimerDue(const ThreadQueue& q);
bool TakeTimerMessage(ThreadQueue& q, HWND hwnd, bool remove, MSG* msg);

// Marks a sent message answered and wakes its sender.
void CompleteSent(SentMessage& s, LRESULT result);

}  // namespace platform::wm
