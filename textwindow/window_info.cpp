/*
 * Builds a report of the framework's windows and, in the same pass, C source that recreates their
 * layout. ShowWindowInfo lets each installed subsystem add its part to one listing, which prints
 * through ShowInColour and collects the source; ListTextWindowInfo is the Text Windows' part. The
 * source reaches the clipboard only once all parts are in. Printing goes to the current Text
 * Window, so that has to be chosen beforehand.
 */
#include "textwindow/window_info.h"

#include <cstring>
#include <vector>

#include "core/installed_subsystems.h"
#include "guvkit.h"
#include "platform/clipboard/clipboard.h"
#include "platform/dialog/message_box.h"
#include "platform/text/codepage.h"
#include "platform/window/window.h"
#include "textwindow/text_window.h"

using namespace platform;

namespace {

constexpr int kBlack = 0x000000;
constexpr int kStarColour = 0xFFFF00;
constexpr int kNoticeBack = 0x000080;
// "The layout source list was saved to the clipboard."
constexpr char16_t kSavedNotice[] = u"クリップボードにレイアウト作成ソースリストを保存しました．";

// Printed as it is: names and labels may hold '%'.
void ShowInColour(int textColour, const char* text) {
  PushTextColours(kBlack, textColour);
  GUV_Printf("%s", text);
  PopTextColours();
}

enum class ClipboardCopy { kNotOpened, kPut, kNoMemory };

// The clipboard is closed on the no-memory path too, since other programs could not open it
// otherwise; by then its old contents are gone.
ClipboardCopy PutSourceOnClipboard(const std::string& source) {
  if (!OpenClipboard(nullptr)) return ClipboardCopy::kNotOpened;
  EmptyClipboard();
  // One byte more than the text, for the terminating zero that CF_TEXT needs.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, source.size() + 1);
  if (block) {
    std::memcpy(GlobalLock(block), source.c_str(), source.size() + 1);
    GlobalUnlock(block);
    // The system owns the block from here on, so it is not freed; below, the handle is only
    // compared with null.
    SetClipboardData(CF_TEXT, block);
  }
  CloseClipboard();
  return block ? ClipboardCopy::kPut : ClipboardCopy::kNoMemory;
}

// A copy of what the listing needs from a slot, so that the window calls and the printing run
// without the lock.
struct TextWindowPlace {
  int index, width, height;
  HWND window;
};

}  // namespace

void ListTextWindowInfo(WindowInfoListing& listing) {
  listing.Show(WindowInfoListing::kHeaderColour, "[Text Window]\n");
  listing.AddSource("\t// [Text Window]\n");
  std::vector<TextWindowPlace> places;
  {
    TextWindowGuard guard(TextWindowLock());
    for (int i = 0; i < kTextWindowCount; ++i) {
      const TextWindowSlot& slot = TextWindowTable[i];
      if (slot.open) places.push_back({i, slot.width, slot.height, slot.window});
    }
  }
  for (const TextWindowPlace& place : places) {
    RECT r{};
    GetWindowRect(place.window, &r);
    listing.Show(WindowInfoListing::kNormalColour, " %d X:%d Y:%d W:%d H:%d\n", place.index, r.left,
                 r.top, place.width, place.height);
    // The position is the outer window's but the size is the client area's, as GUV_OpenTextWindow
    // expects: window 3 at (100, 50) gives "GUV_OpenTextWindow(3,100,50,400,300);" for a 400 x 300
    // client area.
    listing.AddSource("\tGUV_OpenTextWindow(%d,%d,%d,%d,%d);\n", place.index, r.left, r.top,
                      place.width, place.height);
  }
}

void ShowWindowInfo() {
  // Paired with the pop at the end, which every case of the switch reaches, so the window gets its
  // colours back.
  PushTextColours(kBlack, WindowInfoListing::kNormalColour);
  WindowInfoListing listing(ShowInColour);
  listing.Show(kStarColour, "******* Window information *******\n");
  listing.AddSource("\t// GUVKIT --- Automatic Source Generator\n");
  for (const SubsystemRecord* record : InstalledSubsystems()) {
    // A subsystem without windows to report may leave this entry null.
    if (record->listWindowInfo) record->listWindowInfo(listing);
  }
  listing.Show(kStarColour, "**********************************\n");
  listing.AddSource("\tGUV_SetForeground(GUVMAINWINDOW);\n");
  switch (PutSourceOnClipboard(listing.Source())) {
    case ClipboardCopy::kPut:
      PushTextColours(kNoticeBack, kStarColour);
      GUV_Printf("%s\n", Utf16ToAnsi(kSavedNotice).c_str());
      PopTextColours();
      break;
    case ClipboardCopy::kNoMemory:
      MessageBox(nullptr, u"GlobalAlloc() failed. (ID_INFO)", u"Pause", MB_OK);
      break;
    case ClipboardCopy::kNotOpened:
      // The listing has been printed all the same; only the notice is missing.
      break;
  }
  PopTextColours();
}
