// The clipboard's window, the routing of selection events and the program's side of the
// exchange.
#include "platform/backend/x11/x11_clipboard.h"

#include <X11/Xatom.h>

#include <utility>

namespace platform::x11 {
namespace {

// A TARGETS list longer than this is not a list of formats.
constexpr std::size_t kMostTargets = 1024;

// An InputOnly window that is not mapped here; it serves as owner and requestor of selections.
// Selection events reach it without a mask, but PropertyNotify comes only because
// PropertyChangeMask is selected.
Window MakeWindow(Display* display, Window root) {
  XSetWindowAttributes attributes{};
  attributes.event_mask = PropertyChangeMask;
  return XCreateWindow(display, root, -1, -1, 1, 1, 0, CopyFromParent, InputOnly, CopyFromParent,
                       CWEventMask, &attributes);
}

// Asks for all names in one call. Unknown atoms are dropped, so the result can be shorter than
// `atoms` and its indexes need not match.
std::vector<std::string> NamesOf(Display* display, std::vector<Atom> atoms) {
  std::vector<char*> names(atoms.size(), nullptr);
  // Atoms the server does not know leave their names null (and a counted error).
  XGetAtomNames(display, atoms.data(), static_cast<int>(atoms.size()), names.data());
  std::vector<std::string> known;
  for (char* name : names) {
    if (name == nullptr) continue;
    known.emplace_back(name);
    // Xlib allocates each name separately, so each is freed once copied.
    XFree(name);
  }
  return known;
}

}  // namespace

// `reader_` and `owner_` are built from `window_` and `atoms_`, so those two members must be
// declared before them.
X11Clipboard::X11Clipboard(Display* display, Window root, BackendHost& host,
                           std::function<void()> afterServerCalls)
    : display_(display),
      window_(MakeWindow(display, root)),
      atoms_(InternClipboardAtoms(display)),
      host_(host),
      afterServerCalls_(std::move(afterServerCalls)),
      reader_(display, window_, atoms_, mailbox_, afterServerCalls_),
      owner_(display, window_, atoms_, host) {}

X11Clipboard::~X11Clipboard() {
  XDestroyWindow(display_, window_);
  XFlush(display_);
}

// Returns whether the event was the clipboard's. It does not take `conversation_`: Offer, Formats
// and Fetch hold that lock while they use `reader_`, which shares `mailbox_` with this method.
bool X11Clipboard::Take(const XEvent& event) {
  switch (event.type) {
    case SelectionRequest:
      if (event.xselectionrequest.owner != window_) return false;
      owner_.OnRequest(event.xselectionrequest);
      return true;
    case SelectionClear:
      if (event.xselectionclear.window != window_) return false;
      owner_.OnClear(event.xselectionclear);
      return true;
    case SelectionNotify:
      if (event.xselection.requestor != window_) return false;
      mailbox_.Post(event);
      return true;
    case PropertyNotify:
      // Property changes on other windows can still concern `owner_`, which decides whether the
      // event is taken.
      if (event.xproperty.window != window_) return owner_.OnPropertyNotify(event.xproperty);
      mailbox_.Post(event);
      return true;
    default:
      return false;
  }
}

void X11Clipboard::Offer(const std::vector<std::string>& formats) {
  std::lock_guard lock(conversation_);
  std::vector<OfferedFormat> offered;
  for (const std::string& name : formats)
    offered.push_back(OfferedFormat{XInternAtom(display_, name.c_str(), False), name});
  // The ICCCM wants a real server timestamp for a claim, not CurrentTime.
  const Time since = reader_.ServerTime();
  // Recorded before the claim: requests may follow it at once.
  owner_.Offered(since, std::move(offered));
  XSetSelectionOwner(display_, atoms_.clipboard, window_, since);
  // XSetSelectionOwner reports no refusal, and the server ignores a claim older than the last
  // ownership change, so the owner is read back.
  const bool claimed = XGetSelectionOwner(display_, atoms_.clipboard) == window_;
  afterServerCalls_();
  if (claimed) return;
  owner_.Lost();
  host_.ClipboardTaken();
}

// False both when nobody owns the clipboard and when this program does, so Formats and Fetch then
// return empty-handed without starting a conversion.
bool X11Clipboard::HeldElsewhere() {
  const Window owner = XGetSelectionOwner(display_, atoms_.clipboard);
  afterServerCalls_();
  return owner != None && owner != window_;
}

std::vector<std::string> X11Clipboard::Formats() {
  std::lock_guard lock(conversation_);
  if (!HeldElsewhere()) return {};
  const std::optional<PropertyValue> targets = reader_.Convert(atoms_.targets);
  // An oversized list is refused whole, not cut: 1024 items pass, 1025 give no formats. Some
  // owners label the reply TARGETS instead of ATOM, so both types pass.
  if (!targets || targets->format != 32 || targets->items.size() > kMostTargets ||
      (targets->type != XA_ATOM && targets->type != atoms_.targets))
    return {};
  std::vector<Atom> atoms;
  for (unsigned long item : targets->items) {
    if (item != None) atoms.push_back(item);
  }
  std::vector<std::string> names = NamesOf(display_, std::move(atoms));
  afterServerCalls_();
  return names;
}

bool X11Clipboard::Fetch(const std::string& format, std::vector<BYTE>* data) {
  std::lock_guard lock(conversation_);
  if (!HeldElsewhere()) return false;
  const Atom target = XInternAtom(display_, format.c_str(), False);
  std::optional<PropertyValue> value = reader_.Convert(target);
  // Only byte data is accepted. On any failure `*data` keeps its old contents; an empty value of
  // format 8 still counts as success.
  if (!value || value->format != 8) return false;
  *data = std::move(value->bytes);
  return true;
}

}  // namespace platform::x11
