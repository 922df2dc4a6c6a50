// The keysym -> virtual-key table and the input method that gives the typed text.
#include "platform/backend/x11/keyboard.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/text/codepage.h"
#include "platform/virtual_keys.h"

namespace platform::x11 {
namespace {

struct KeyName {
  KeySym keysym;
  int vk;
};

// Keys other than letters, digits, keypad digits and function keys (those are ranges).
constexpr KeyName kKeys[] = {
    {XK_Return, VK_RETURN},
    {XK_KP_Enter, VK_RETURN},
    {XK_Escape, VK_ESCAPE},
    {XK_Tab, VK_TAB},
    {XK_ISO_Left_Tab, VK_TAB},
    {XK_BackSpace, VK_BACK},
    {XK_space, VK_SPACE},
    {XK_KP_Space, VK_SPACE},
    {XK_Left, VK_LEFT},
    {XK_Up, VK_UP},
    {XK_Right, VK_RIGHT},
    {XK_Down, VK_DOWN},
    {XK_KP_Left, VK_LEFT},
    {XK_KP_Up, VK_UP},
    {XK_KP_Right, VK_RIGHT},
    {XK_KP_Down, VK_DOWN},
    {XK_Prior, VK_PRIOR},
    {XK_Next, VK_NEXT},
    {XK_KP_Prior, VK_PRIOR},
    {XK_KP_Next, VK_NEXT},
    {XK_Home, VK_HOME},
    {XK_End, VK_END},
    {XK_KP_Home, VK_HOME},
    {XK_KP_End, VK_END},
    {XK_Insert, VK_INSERT},
    {XK_Delete, VK_DELETE},
    {XK_KP_Insert, VK_INSERT},
    {XK_KP_Delete, VK_DELETE},
    {XK_KP_Begin, VK_CLEAR},
    {XK_KP_Multiply, VK_MULTIPLY},
    {XK_KP_Add, VK_ADD},
    {XK_KP_Separator, VK_SEPARATOR},
    {XK_KP_Subtract, VK_SUBTRACT},
    {XK_KP_Decimal, VK_DECIMAL},
    {XK_KP_Divide, VK_DIVIDE},
    {XK_Shift_L, VK_SHIFT},
    {XK_Shift_R, VK_SHIFT},
    {XK_Control_L, VK_CONTROL},
    {XK_Control_R, VK_CONTROL},
    {XK_Alt_L, VK_MENU},
    {XK_Alt_R, VK_MENU},
    {XK_Meta_L, VK_MENU},
    {XK_Meta_R, VK_MENU},
    {XK_Pause, VK_PAUSE},
    {XK_Caps_Lock, VK_CAPITAL},
    {XK_Print, VK_SNAPSHOT},
    {XK_Super_L, VK_LWIN},
    {XK_Super_R, VK_RWIN},
    {XK_Menu, VK_APPS},
    {XK_Num_Lock, VK_NUMLOCK},
    {XK_Scroll_Lock, VK_SCROLL},
    {XK_semicolon, VK_OEM_1},
    {XK_equal, VK_OEM_PLUS},
    {XK_comma, VK_OEM_COMMA},
    {XK_minus, VK_OEM_MINUS},
    {XK_period, VK_OEM_PERIOD},
    {XK_slash, VK_OEM_2},
    {XK_grave, VK_OEM_3},
    {XK_bracketleft, VK_OEM_4},
    {XK_backslash, VK_OEM_5},
    {XK_bracketright, VK_OEM_6},
    {XK_apostrophe, VK_OEM_7},
};

int VirtualKeyOfKeysym(KeySym k) {
  if (k >= XK_a && k <= XK_z) return 'A' + static_cast<int>(k - XK_a);
  if (k >= XK_A && k <= XK_Z) return 'A' + static_cast<int>(k - XK_A);
  if (k >= XK_0 && k <= XK_9) return '0' + static_cast<int>(k - XK_0);
  if (k >= XK_KP_0 && k <= XK_KP_9) return VK_NUMPAD0 + static_cast<int>(k - XK_KP_0);
  if (k >= XK_F1 && k <= XK_F24) return VK_F1 + static_cast<int>(k - XK_F1);
  for (const KeyName& key : kKeys) {
    if (key.keysym == k) return key.vk;
  }
  return 0;
}

// The desktop types no character for Delete, where X gives DEL (0x7F).
bool TypesNothing(int vk) {
  return vk == VK_DELETE;
}

// Xlib opens an input method for the locale current at XOpenIM and keeps that locale's
// conversions with it. The program runs in the C locale, which input method servers refuse,
// so the user's locale ($LC_ALL, $LC_CTYPE, $LANG) is taken while the method and its context
// are made, and the program's own is put back after.
class UserLocale {
 public:
  UserLocale() : program_(std::setlocale(LC_CTYPE, nullptr)) {
    supported_ = std::setlocale(LC_CTYPE, "") != nullptr && XSupportsLocale();
  }
  ~UserLocale() { std::setlocale(LC_CTYPE, program_.c_str()); }
  UserLocale(const UserLocale&) = delete;
  UserLocale& operator=(const UserLocale&) = delete;
  bool Supported() const { return supported_; }

 private:
  const std::string program_;
  bool supported_ = false;
};

XIC CreateContext(XIM method, Window clientWindow) {
  return XCreateIC(method, XNInputStyle, XIMPreeditNothing | XIMStatusNothing, XNClientWindow,
                   clientWindow, XNFocusWindow, clientWindow, nullptr);
}

std::u16string Latin1ToUtf16(const char* bytes, int count) {
  std::u16string text;
  for (int i = 0; i < count; ++i) text.push_back(static_cast<unsigned char>(bytes[i]));
  return text;
}

}  // namespace

int VirtualKeyOf(KeySym unshifted, KeySym typed) {
  return VirtualKeyOfKeysym(IsKeypadKey(unshifted) ? typed : unshifted);
}

Keyboard::Keyboard(Display* display, Window clientWindow) : focus_(clientWindow) {
  Bool detectable = False;
  XkbSetDetectableAutoRepeat(display, True, &detectable);
  // The server $XMODIFIERS names first, then Xlib's built-in method in the program's locale.
  const char* modifiers = std::getenv("XMODIFIERS");
  if (modifiers != nullptr && *modifiers != '\0') {
    const UserLocale locale;
    if (locale.Supported() && XSetLocaleModifiers("") != nullptr)
      method_ = XOpenIM(display, nullptr, nullptr, nullptr);
    if (method_ != nullptr) context_ = CreateContext(method_, clientWindow);
  }
  if (method_ == nullptr) {
    XSetLocaleModifiers("@im=none");
    method_ = XOpenIM(display, nullptr, nullptr, nullptr);
    if (method_ != nullptr) context_ = CreateContext(method_, clientWindow);
  }
  if (context_ != nullptr) XSetICFocus(context_);
}

Keyboard::~Keyboard() {
  if (context_ != nullptr) XDestroyIC(context_);
  if (method_ != nullptr) XCloseIM(method_);
}

bool Keyboard::Filter(XEvent* event) {
  const bool isKey = event->type == KeyPress || event->type == KeyRelease;
  if (context_ != nullptr && isKey && event->xkey.window != focus_) {
    focus_ = event->xkey.window;
    XSetICValues(context_, XNFocusWindow, focus_, nullptr);
  }
  return XFilterEvent(event, None) == True;
}

std::u16string Keyboard::TypedText(XKeyEvent* event, KeySym* typed) {
  std::vector<char> buffer(64);
  if (context_ == nullptr) {
    const int n =
        XLookupString(event, buffer.data(), static_cast<int>(buffer.size()), typed, nullptr);
    return Latin1ToUtf16(buffer.data(), n);
  }
  Status status = 0;
  int n = Xutf8LookupString(context_, event, buffer.data(), static_cast<int>(buffer.size()), typed,
                            &status);
  if (status == XBufferOverflow) {
    buffer.resize(static_cast<std::size_t>(n));
    n = Xutf8LookupString(context_, event, buffer.data(), n, typed, &status);
  }
  if (status != XLookupBoth && status != XLookupKeySym) *typed = NoSymbol;
  if (status != XLookupBoth && status != XLookupChars) return {};
  return Utf8ToUtf16(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
}

void Keyboard::Report(XKeyEvent* event, BackendHost& host) {
  const bool down = event->type == KeyPress;
  // Text the input method commits (a converted phrase) comes as a press of no key: the desktop
  // hands such text over as a press and release of a key without a code of its own.
  if (down && event->keycode == 0) {
    KeySym ignored = NoSymbol;
    const std::u16string text = TypedText(event, &ignored);
    if (text.empty()) return;
    host.KeyChanged(0, true, text);
    host.KeyChanged(0, false, {});
    return;
  }
  const KeySym unshifted = XLookupKeysym(event, 0);
  KeySym typed = NoSymbol;
  std::u16string text;
  if (down) {
    text = TypedText(event, &typed);
  } else {
    char ignored[8];
    XLookupString(event, ignored, sizeof ignored, &typed, nullptr);
  }
  // A release without a press seen (the key went down before we had the focus) is named by its
  // keysym now.
  int& pressed = pressed_[event->keycode % pressed_.size()];
  const int vk = down || pressed == 0 ? VirtualKeyOf(unshifted, typed) : pressed;
  pressed = down ? vk : 0;
  if (TypesNothing(vk)) text.clear();
  host.KeyChanged(vk, down, text);
}

}  // namespace platform::x11
