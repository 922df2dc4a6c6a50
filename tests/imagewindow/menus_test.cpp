// The Image Window's menus: both trees with every text, id and check mark, and the commands
// that the menus and keys reach through the subsystem records.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/pumps.h"
#include "image_window_env.h"
#include "imagewindow/image_slots.h"
#include "imagewindow/image_window_menus.h"
#include "platform/clipboard/clipboard.h"
#include "platform/menu/menu.h"
#include "platform/text/codepage.h"
#include "platform/window/window.h"

using namespace platform;

namespace {

// One line per item: its text and id ("-" for a separator), "[x]" when checked, and the items
// of a submenu indented under it.
void Describe(HMENU menu, const std::string& indent, std::vector<std::string>* lines) {
  // Items are visited in menu order, and a submenu's items follow their header at once, so a whole
  // tree flattens into a list that can be compared line by line.
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    WCHAR text[64] = {};
    // The structure is built afresh for each item because GetMenuItemInfo overwrites cch with the
    // length of the text it returned. Reusing it would leave the next item a buffer size taken
    // from the previous text.
    MENUITEMINFO item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_TYPE | MIIM_ID | MIIM_STATE | MIIM_SUBMENU;
    item.dwTypeData = text;
    item.cch = 64;
    GetMenuItemInfo(menu, static_cast<UINT>(i), TRUE, &item);
    // The separator test comes before text and id are used, so a separator is a bare "-" whatever
    // id it carries.
    if (item.fType & MFT_SEPARATOR) {
      lines->push_back(indent + "-");
      continue;
    }
    std::string line = indent + Utf16ToUtf8(text);
    // A submenu header is opened, not run as a command, so it is listed without an id:
    // "Process..." but "  Invert 1058".
    if (!item.hSubMenu) line += " " + std::to_string(item.wID);
    if (item.fState & MFS_CHECKED) line += " [x]";
    lines->push_back(line);
    // Each level adds two spaces, which is why the expected trees write submenu items with that
    // indent.
    if (item.hSubMenu) Describe(item.hSubMenu, indent + "  ", lines);
  }
}

// Takes ownership of the menu. DestroyMenu also destroys the submenus attached to it, so pass a
// freshly built menu and don't use its handle afterwards.
std::vector<std::string> Lines(HMENU menu) {
  std::vector<std::string> lines;
  Describe(menu, "", &lines);
  DestroyMenu(menu);
  return lines;
}

using Tree = std::vector<std::string>;

// The expected lines hold the item text, including the tab before a shortcut, then a space and the
// id. The argument is the start of the line that should carry the check mark.
Tree EditMenu(const char* checked) {
  Tree tree = {"Cut\tCtrl+X 1011",
               "Copy\tCtrl+C 1012",
               "Paste\tCtrl+V 1013",
               "-",
               "&Load image file 1004",
               "&Save as 1010",
               "-",
               "Zoom: 50% 1007",
               "Zoom:100%\tCtrl+0 1008",
               "Zoom:200% 1009",
               "&Zoom... 1046",
               "-",
               "&Resize... 1047",
               "&Destroy\tCtrl+Q 1005"};
  for (std::string& line : tree) {
    // rfind with position 0 can match only at the start of the line, so this is a prefix test.
    // "Zoom:100%" marks the line ending in 1008, while "none" starts no line and leaves the tree
    // unmarked. An empty prefix would mark every line, separators included.
    if (line.rfind(checked, 0) == 0) line += " [x]";
  }
  return tree;
}

// The information lines are the part that differs between images. They must come with their
// two-space indent and ids, as Describe would write them.
Tree ProcessMenu(const Tree& information) {
  Tree tree = {"Process...",
               "  Invert 1058",
               "  -",
               "  R. Rotate 1061",
               "  L. Rotate 1062",
               "  -",
               "  Horz. Flip 1059",
               "  Vert. Flip 1060",
               "  -",
               "  Size 50.0% 1063",
               "  Size 70.7% 1064",
               "  Size 141.4% 1065",
               "  Size 200.0% 1066",
               "-",
               "Information..."};
  // Inserted directly after the "Information..." header so that they read as its submenu, before
  // the separator that opens the rest.
  tree.insert(tree.end(), information.begin(), information.end());
  const Tree rest = {"-",
                     "Test Pattern...",
                     "  RGB 1053",
                     "  HSV 1054",
                     "  YCrCb 1055",
                     "  Yuv 1067",
                     "  YIQ 1068",
                     "  Grey 1071",
                     "-",
                     "Clipping\tCtrl+R 1019",
                     "-",
                     "Color...",
                     "  Change 1031",
                     "  Pick 1052",
                     "Draw Line...",
                     "  Normal 1032",
                     "  Horz. 1034",
                     "  Vert. 1035",
                     "Draw Box...",
                     "  Normal 1036",
                     "  Fill 1037",
                     "  Fill XOR 1038",
                     "Draw Circle...",
                     "  Normal 1039",
                     "  Fill 1040",
                     "  Fill XOR 1041",
                     "TrueType...",
                     "  Draw 1048",
                     "  Font Change 1049",
                     "Draw Text 1042",
                     "Paint 1043"};
  tree.insert(tree.end(), rest.begin(), rest.end());
  return tree;
}

TEST_F(ImageWindows, EditMenuChecksTheZoomThatIsExactlySet) {
  ASSERT_EQ(GUV_CreateImage(0, "a", 0, 0, 400, 300, 100), 0);
  const HWND window = ImageSlotHandleTable[0].window;
  // The menu is built again after every zoom change, since the check mark reflects the zoom at the
  // moment of building.
  EXPECT_EQ(Lines(BuildEditMenu(window)), EditMenu("Zoom:100%"));
  GUV_SetZoom(0, 90);
  EXPECT_EQ(Lines(BuildEditMenu(window)), EditMenu("none")) << "90 % checks no zoom item";
  GUV_SetZoom(0, 50);
  EXPECT_EQ(Lines(BuildEditMenu(window)), EditMenu("Zoom: 50%"));
  GUV_SetZoom(0, 200);
  EXPECT_EQ(Lines(BuildEditMenu(window)), EditMenu("Zoom:200%"));
}

TEST_F(ImageWindows, ProcessMenuInformationFollowsTheDepth) {
  ASSERT_EQ(GUV_CreateImage(0, "colour", 0, 0, 20, 20, 100), 0);
  ASSERT_EQ(GUV_CreateImage8(1, "indexed", 0, 0, 20, 20, 100), 0);
  // A colour image offers lines for several colour spaces and an area item. The indexed image
  // keeps only Pixel, with the same id 1015, and a luminance line with an id of its own.
  EXPECT_EQ(Lines(BuildProcessMenu(0)),
            ProcessMenu({"  Pixel 1015", "  Line(RGB) 1016", "  Line(HSV) 1017",
                         "  Line(YCrCb) 1018", "  Line(CrCb) 1021", "  -", "  Area(CrCb) 1022"}));
  EXPECT_EQ(Lines(BuildProcessMenu(1)), ProcessMenu({"  Pixel 1015", "  Line(Lumi) 1070"}));
}

// Commands arrive as WM_COMMAND with the id in the low word.
void Command(HWND window, int id) {
  // SendMessage returns only after the window has handled the command, so a test can check the
  // result on the next line without pumping messages.
  SendMessage(window, WM_COMMAND, static_cast<WPARAM>(id), 0);
}

bool ClipboardHoldsADib() {
  // This asks only whether the format is present, not what the picture holds, and it needs no open
  // clipboard.
  return IsClipboardFormatAvailable(CF_DIB) != 0;
}

// The steps build on each other: one pixel goes from a through the clipboard to b, is inverted and
// cut there, and returns to a. Moving a step changes the values expected later.
TEST_F(ImageWindows, CommandsActOnTheWindowsSlot) {
  ASSERT_EQ(GUV_CreateImage(0, "a", 0, 0, 4, 4, 100), 0);
  ASSERT_EQ(GUV_CreateImage(1, "b", 0, 0, 200, 200, 100), 0);
  // Creating b made it the current image, and GUV_SetPixel takes no slot, so a must be selected
  // before its pixel is set.
  GUV_SelectImage(0);
  GUV_SetPixel(1, 1, 0x123456);
  const HWND a = ImageSlotHandleTable[0].window;
  const HWND b = ImageSlotHandleTable[1].window;
  // Emptied first, so that a picture found after the Copy command can't be left over from earlier.
  // It is closed again so that the command can open it.
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();

  Command(a, 1012);  // Copy
  EXPECT_TRUE(ClipboardHoldsADib());
  Command(b, 1014);  // Ctrl+V: to the top-left corner
  EXPECT_EQ(CurrentImage, 0) << "copy and paste leave the current image alone";
  GUV_SelectImage(1);
  EXPECT_EQ(GUV_GetPixel(1, 1), 0x123456);

  // Inverting 0x123456 gives 0xFFFFFF - 0x123456 = 0xEDCBA9. The mask in the check leaves the top
  // byte out of the comparison.
  Command(b, 1058);  // Invert
  EXPECT_EQ(GUV_GetPixel(1, 1) & 0xFFFFFF, 0xEDCBA9);
  Command(b, 1011);  // Cut
  EXPECT_EQ(GUV_GetPixel(1, 1), 0) << "cut clears";
  // Image a still held 0x123456 here, so reading 0xEDCBA9 from it shows that the cut put b's
  // inverted pixel on the clipboard before clearing.
  Command(a, 1014);
  GUV_SelectImage(0);
  EXPECT_EQ(GUV_GetPixel(1, 1) & 0xFFFFFF, 0xEDCBA9) << "and the cut picture pastes";

  // Slot 1 is made current first, otherwise finding slot 0 current after the rotation would prove
  // nothing.
  GUV_SelectImage(1);
  Command(a, 1061);  // R. Rotate selects its image
  EXPECT_EQ(CurrentImage, 0);
  Command(b, 1009);
  EXPECT_EQ(ImageSlotTable[1].zoom, 200);
  Command(b, 1020);  // an id no command has
  // Destroy comes last because it frees slot 1 and its window, after which the handle b is no
  // longer valid.
  Command(b, 1005);  // Destroy
  EXPECT_FALSE(ImageSlotTable[1].inUse);
}

TEST_F(ImageWindows, CtrlKeysPostTheirCommands) {
  ASSERT_EQ(GUV_CreateImage(0, "a", 0, 0, 4, 4, 100), 0);
  GUV_SetPixel(0, 0, 0xABCDEF);
  const HWND window = ImageSlotHandleTable[0].window;
  SetForegroundWindow(window);
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
  SendMessage(window, WM_KEYDOWN, 'C', 0);
  // Pumping lets any command that the key had posted run before the clipboard is checked. Without
  // it a wrongly posted Copy would go unnoticed.
  PumpMessages();
  EXPECT_FALSE(ClipboardHoldsADib()) << "C alone is the Main Window's key";
  // PostMessage only queues the command, so the clipboard changes during the pump that follows and
  // not before.
  PostMessage(window, WM_COMMAND, 1012, 0);
  PumpMessages();
  EXPECT_TRUE(ClipboardHoldsADib());
}

}  // namespace
