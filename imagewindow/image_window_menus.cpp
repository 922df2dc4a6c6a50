// The menu trees as tables, inserted item by item at their positions.
#include "imagewindow/image_window_menus.h"

#include <array>
#include <span>

#include "core/menu_items.h"
#include "guvkit.h"
#include "imagewindow/image_slots.h"
#include "imagewindow/image_window.h"
#include "platform/menu/menu.h"

namespace {

// One menu item. Which kind it is follows from the fields: null text makes a separator, id 0 with
// text a submenu, anything else a command.
struct MenuEntry {
  const char* text;  // null: a separator
  int id;            // 0 for a submenu
  // A view that owns nothing, so the array behind it must outlive the entry; the tables here are
  // namespace-scope constants.
  std::span<const MenuEntry> submenu = {};
};

constexpr MenuEntry kSeparator = {nullptr, 0};

// The text after \t is only displayed; the keys themselves are handled in the window procedure.
constexpr MenuEntry kEditMenu[] = {
    {"Cut\tCtrl+X", kCommandCut},
    {"Copy\tCtrl+C", kCommandCopy},
    {"Paste\tCtrl+V", kCommandPastePlaced},
    kSeparator,
    {"&Load image file", kCommandLoad},
    {"&Save as", kCommandSaveAs},
    kSeparator,
    {"Zoom: 50%", kCommandZoom50},
    {"Zoom:100%\tCtrl+0", kCommandZoom100},
    {"Zoom:200%", kCommandZoom200},
    {"&Zoom...", kCommandZoomPrompt},
    kSeparator,
    {"&Resize...", kCommandResizePrompt},
    {"&Destroy\tCtrl+Q", kCommandDestroy},
};

// The zoom each of the edit menu's zoom items stands for.
struct ZoomMark {
  int id;
  int zoom;
};
// ZoomMarkState looks ids up here, so a further fixed-zoom item needs a row to get its check mark.
constexpr ZoomMark kZoomMarks[] = {
    {kCommandZoom50, 50}, {kCommandZoom100, 100}, {kCommandZoom200, 200}};

constexpr MenuEntry kProcessSubmenu[] = {
    {"Invert", kCommandInvert},
    kSeparator,
    {"R. Rotate", kCommandRotateRight},
    {"L. Rotate", kCommandRotateLeft},
    kSeparator,
    {"Horz. Flip", kCommandFlipHorizontal},
    {"Vert. Flip", kCommandFlipVertical},
    kSeparator,
    {"Size 50.0%", kCommandSize500},
    {"Size 70.7%", kCommandSize707},
    {"Size 141.4%", kCommandSize1414},
    {"Size 200.0%", kCommandSize2000},
};
// The "Information..." submenu for images that are not 8-bit, and for a slot not in use.
constexpr MenuEntry kInformation32[] = {
    {"Pixel", kCommandPixel},         {"Line(RGB)", kCommandLineRgb},
    {"Line(HSV)", kCommandLineHsv},   {"Line(YCrCb)", kCommandLineYCrCb},
    {"Line(CrCb)", kCommandLineCrCb}, kSeparator,
    {"Area(CrCb)", kCommandAreaCrCb},
};
constexpr MenuEntry kInformation8[] = {
    {"Pixel", kCommandPixel},
    {"Line(Lumi)", kCommandLineLumi},
};
constexpr MenuEntry kTestPatterns[] = {
    {"RGB", kCommandPatternRgb}, {"HSV", kCommandPatternHsv}, {"YCrCb", kCommandPatternYCrCb},
    {"Yuv", kCommandPatternYuv}, {"YIQ", kCommandPatternYiq}, {"Grey", kCommandPatternGrey},
};
constexpr MenuEntry kColour[] = {{"Change", kCommandColourChange}, {"Pick", kCommandColourPick}};
constexpr MenuEntry kDrawLine[] = {{"Normal", kCommandLineNormal},
                                   {"Horz.", kCommandLineHorizontal},
                                   {"Vert.", kCommandLineVertical}};
constexpr MenuEntry kDrawBox[] = {
    {"Normal", kCommandBoxNormal}, {"Fill", kCommandBoxFill}, {"Fill XOR", kCommandBoxFillXor}};
constexpr MenuEntry kDrawCircle[] = {{"Normal", kCommandCircleNormal},
                                     {"Fill", kCommandCircleFill},
                                     {"Fill XOR", kCommandCircleFillXor}};
constexpr MenuEntry kTrueType[] = {{"Draw", kCommandTrueTypeDraw},
                                   {"Font Change", kCommandTrueTypeFont}};

// The process menu with the "Information..." submenu for one depth.
constexpr auto ProcessMenu(std::span<const MenuEntry> information) {
  // The array holds its entries by value, but their submenu spans still point at the tables above.
  return std::to_array<MenuEntry>({
      {"Process...", 0, kProcessSubmenu},
      kSeparator,
      {"Information...", 0, information},
      kSeparator,
      {"Test Pattern...", 0, kTestPatterns},
      kSeparator,
      {"Clipping\tCtrl+R", kCommandClipping},
      kSeparator,
      {"Color...", 0, kColour},
      {"Draw Line...", 0, kDrawLine},
      {"Draw Box...", 0, kDrawBox},
      {"Draw Circle...", 0, kDrawCircle},
      {"TrueType...", 0, kTrueType},
      {"Draw Text", kCommandDrawText},
      {"Paint", kCommandPaint},
  });
}
// Both variants are built at compile time and have static storage, so BuildProcessMenu can pass
// spans of them.
constexpr auto kProcessMenu32 = ProcessMenu(kInformation32);
constexpr auto kProcessMenu8 = ProcessMenu(kInformation8);

// The match is exact: at zoom 100 the 100% item is checked, at 99 none is. An id without a row in
// kZoomMarks is simply enabled.
int ZoomMarkState(int id, int zoom) {
  for (const ZoomMark& mark : kZoomMarks) {
    if (mark.id == id) return mark.zoom == zoom ? kMenuChecked : kMenuEnabled;
  }
  return kMenuEnabled;
}

// `zoom` decides the zoom items' check marks; 0 marks none.
platform::HMENU BuildMenu(std::span<const MenuEntry> entries, int zoom) {
  // Builds one level and calls itself for each submenu, passing the same zoom down.
  platform::HMENU menu = platform::CreatePopupMenu();
  // The position is the entry's index, so separators take up a position too.
  for (int position = 0; position < static_cast<int>(entries.size()); ++position) {
    const MenuEntry& entry = entries[position];
    // This test must come first: a separator also has id 0 and would otherwise be taken for a
    // submenu.
    if (entry.text == nullptr) {
      AddMenuSeparator(menu, position);
    } else if (entry.id == 0) {
      // The submenu is complete before it is attached. DestroyMenu on the outermost menu destroys
      // attached submenus with it.
      AddSubMenu(menu, BuildMenu(entry.submenu, zoom), position, entry.text);
    } else {
      AddMenuItem(menu, position, ZoomMarkState(entry.id, zoom), entry.id, entry.text);
    }
  }
  return menu;
}

}  // namespace

platform::HMENU BuildEditMenu(platform::HWND window) {
  const int slot = FindImageByWindow(window);
  // A window without a slot gives -1, which must not index the table; zoom 0 then leaves the items
  // unmarked.
  return BuildMenu(kEditMenu, slot < 0 ? 0 : ImageSlotTable[slot].zoom);
}

platform::HMENU BuildProcessMenu(int slot) {
  // SlotInUse is asked first, so the depth is read only from a slot in use; otherwise the 32-bit
  // menu is chosen.
  const bool eightBit = SlotInUse(slot) && ImageSlotTable[slot].depth == 8;
  // The last argument is 0 because the process menu has no zoom items to mark.
  return BuildMenu(eightBit ? std::span<const MenuEntry>(kProcessMenu8)
                            : std::span<const MenuEntry>(kProcessMenu32),
                   0);
}
