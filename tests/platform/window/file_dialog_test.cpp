// The open and save dialogs: what they list and how a person picks a file with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>

#include <unistd.h>

#include "platform/dialog/file_dialog.h"
#include "platform/dialog/message_box.h"
#include "platform/text/codepage.h"
#include "platform/window/input.h"
#include "platform/window/inspect.h"
#include "tests/support/eventually.h"
#include "window_thread.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::Settle;
using testing::WindowThread;

// Label and pattern alternate, each ended by a zero. The literal's own terminator adds the second
// zero that closes the list. Filters count from 1, so index 2 is PNG.
constexpr WCHAR kFilters[] = u"All Files (*.*)\0*.*\0PNG (*.PNG)\0*.PNG\0BMP (*.BMP)\0*.BMP\0";

// A folder with a sub-folder, files of two kinds and a name that is not UTF-8.
class FileDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("file_dialog_test_" + std::to_string(::getpid()));
    // A folder left by an earlier run with the same pid would add entries to the exact listings
    // below.
    fs::remove_all(root_);
    fs::create_directories(root_ / "sub");
    // The byte 0xFF never occurs in UTF-8, so this name cannot be converted without loss and shows
    // as U+FFFD.
    fs::create_directories(root_ / "odd\xff");
    for (const char* name : {"b.png", "a.PNG", "c.bmp", "sub/inner.png"})
      std::ofstream(root_ / name) << "x";
    // Resolves links in the temporary path so that it can equal the folder the dialog reports. It
    // needs the folder to exist, hence its place after the creation.
    root_ = fs::canonical(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Carries copies out of the dialog's thread, since the name buffer there is local to the lambda.
  struct Outcome {
    BOOL chosen = FALSE;
    std::u16string path;
    DWORD filterIndex = 0;
  };

  // Shows the dialog on its own thread and waits until it is in front.
  std::future<Outcome> Show(bool save, DWORD flags, const std::u16string& name = u"",
                            const WCHAR* defExt = nullptr) {
    // Kept in a member because the dialog gets a bare pointer to it and runs on after Show has
    // returned.
    initialDir_ = Utf8ToUtf16(root_.string());
    // The dialog is modal, so Run does not return until it closes; the extra thread leaves the
    // test free to send input meanwhile.
    auto result = std::async(std::launch::async, [this, save, flags, name, defExt] {
      return thread_.Run([this, save, flags, name, defExt] {
        WCHAR file[260] = {};
        // Copies no terminator and checks no length: the zeroed buffer ends the text, so `name`
        // must stay under 260 units.
        std::copy(name.begin(), name.end(), file);
        OPENFILENAME ofn;
        ofn.lpstrFilter = kFilters;
        ofn.nFilterIndex = 2;
        ofn.lpstrFile = file;
        ofn.nMaxFile = 260;
        ofn.lpstrInitialDir = initialDir_.c_str();
        ofn.lpstrTitle = save ? u"Save as" : u"Load image file";
        ofn.Flags = flags;
        ofn.lpstrDefExt = defExt;
        Outcome o;
        o.chosen = save ? GetSaveFileName(&ofn) : GetOpenFileName(&ofn);
        // The same buffer brings the starting name in and the chosen path out.
        o.path = file;
        o.filterIndex = ofn.nFilterIndex;
        return o;
      });
    });
    inspect::FileDialogInfo info;
    EXPECT_TRUE(Eventually([&] { return inspect::FrontFileDialog(&info); }))
        << "no file dialog came up";
    Settle();
    return result;
  }

  // Settles first, so the snapshot includes the effect of the input sent before it.
  static inspect::FileDialogInfo Front() {
    Settle();
    inspect::FileDialogInfo info;
    EXPECT_TRUE(inspect::FrontFileDialog(&info));
    return info;
  }

  // A missing control is reported as a failure, and the point falls back to (0, 0).
  static POINT CentreOf(int id) {
    for (const auto& [controlId, r] : Front().controls)
      if (controlId == id) return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ADD_FAILURE() << "no control " << id;
    return {};
  }

  // The list's rows are 16 pixels high, from the top of its client area.
  static POINT RowOf(int row) {
    // Aims at the middle of a row: row 2 lies 2 + 32 + 8 = 42 pixels below the list's top. Rows
    // are counted from the first one visible.
    for (const auto& [controlId, r] : Front().controls)
      if (controlId == kFileDialogListId) return {r.left + 20, r.top + 2 + row * 16 + 8};
    ADD_FAILURE() << "no list";
    return {};
  }

  // For a double click both presses go out at the same point, with no settling in between that
  // could stretch the time between them.
  static void Click(POINT p, int times = 1) {
    input::PointerMoved(p.x, p.y);
    for (int i = 0; i < times; ++i) {
      input::ButtonChanged(input::Button::kLeft, true, p.x, p.y);
      input::ButtonChanged(input::Button::kLeft, false, p.x, p.y);
    }
    Settle();
  }

  static void Tap(int vk) {
    input::KeyChanged(vk, true);
    input::KeyChanged(vk, false);
    Settle();
  }

  // Letter keys use the capital's code, so 'c' is sent as 'C'. Other characters go with key code
  // 0, and the text argument alone says what was typed.
  static void Type(const std::u16string& text) {
    for (char16_t unit : text) {
      const int vk = unit >= u'a' && unit <= u'z' ? unit - u'a' + 'A' : 0;
      input::KeyChanged(vk, true, std::u16string(1, unit));
      input::KeyChanged(vk, false);
    }
    Settle();
  }

  std::u16string Path(const char* name) const { return Utf8ToUtf16((root_ / name).string()); }

  fs::path root_;
  std::u16string initialDir_;
  WindowThread thread_;
};

TEST_F(FileDialogTest, ListsFoldersFirstThenTheFilesOfTheFilter) {
  auto result = Show(false, OFN_FILEMUSTEXIST, u"*.PNG");
  inspect::FileDialogInfo info = Front();
  EXPECT_EQ(info.title, u"Load image file");
  EXPECT_EQ(info.folder, Utf8ToUtf16(root_.string()));
  EXPECT_EQ(info.name, u"*.PNG");
  EXPECT_EQ(info.filter, u"PNG (*.PNG)");
  // Folders carry a trailing slash and ignore the pattern, while files match it without regard to
  // case: *.PNG lists both a.PNG and b.png.
  const std::vector<std::u16string> png{u"..", u"odd\uFFFD/", u"sub/", u"a.PNG", u"b.png"};
  EXPECT_EQ(info.entries, png);

  // The filter button steps to the next filter, and the pattern in the name field with it.
  Click(CentreOf(kFileDialogFilterId));
  info = Front();
  EXPECT_EQ(info.filter, u"BMP (*.BMP)");
  EXPECT_EQ(info.name, u"*.BMP");
  const std::vector<std::u16string> bmp{u"..", u"odd\uFFFD/", u"sub/", u"c.bmp"};
  EXPECT_EQ(info.entries, bmp);
  Tap(VK_ESCAPE);
  EXPECT_FALSE(result.get().chosen);
}

TEST_F(FileDialogTest, ANameTypedAndEnterChoosesTheFile) {
  struct Case {
    bool save;
    const WCHAR* typed;
    const WCHAR* defExt;
    const char* expected;
  };
  // "new" gains the default extension and becomes new.png; "new.bmp" has one already and keeps it.
  // The third and fourth cases show that neither a differing extension nor a relative folder needs
  // a change of filter.
  for (const Case& c :
       {Case{false, u"c.bmp", nullptr, "c.bmp"}, Case{true, u"new", u"png", "new.png"},
        Case{true, u"new.bmp", u"png", "new.bmp"},
        Case{false, u"sub/inner.png", nullptr, "sub/inner.png"}}) {
    SCOPED_TRACE(Utf16ToUtf8(c.typed));
    auto result = Show(c.save, OFN_PATHMUSTEXIST, u"", c.defExt);
    // No click comes first, so the name field must have the focus when the dialog opens.
    Type(c.typed);
    Tap(VK_RETURN);
    Outcome o = result.get();
    EXPECT_TRUE(o.chosen);
    EXPECT_EQ(o.path, Path(c.expected));
    EXPECT_EQ(o.filterIndex, 2u);
  }
}

TEST_F(FileDialogTest, DoubleClicksEnterFoldersAndChooseFiles) {
  auto result = Show(false, OFN_FILEMUSTEXIST);
  // The rows are "..", the odd folder, "sub/", a.PNG and b.png, counted from 0.
  Click(RowOf(2), 2);  // "sub/"
  inspect::FileDialogInfo info = Front();
  EXPECT_EQ(info.folder, Path("sub"));
  EXPECT_EQ(info.entries, (std::vector<std::u16string>{u"..", u"inner.png"}));
  Click(RowOf(0), 2);  // ".."
  EXPECT_EQ(Front().folder, Utf8ToUtf16(root_.string()));
  Click(RowOf(4), 2);  // "b.png"
  Outcome o = result.get();
  EXPECT_TRUE(o.chosen);
  EXPECT_EQ(o.path, Path("b.png"));
}

TEST_F(FileDialogTest, TheListTakesArrowsAndEnter) {
  auto result = Show(false, OFN_FILEMUSTEXIST);
  // One click selects ".." without entering it and moves the focus to the list, where the arrows
  // work.
  Click(RowOf(0));
  Tap(VK_DOWN);  // "odd\xff/", entered by its bytes though it shows U+FFFD
  Tap(VK_RETURN);
  EXPECT_EQ(Front().folder, Utf8ToUtf16((root_ / "odd\xff").string()));
  EXPECT_EQ(Front().entries, (std::vector<std::u16string>{u".."}));
  // Only ".." is listed here and nothing is selected yet, so Down lands on it and Enter goes back
  // up.
  Tap(VK_DOWN);
  Tap(VK_RETURN);
  // From no selection, four Downs reach rows 0, 1, 2 and 3; Up goes to 2 and Down returns to 3,
  // which is a.PNG.
  for (int vk : {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_UP, VK_DOWN}) Tap(vk);
  // Selecting a file in the list also puts its name in the name field.
  EXPECT_EQ(Front().name, u"a.PNG");
  Tap(VK_RETURN);
  Outcome o = result.get();
  EXPECT_TRUE(o.chosen);
  EXPECT_EQ(o.path, Path("a.PNG"));
}

TEST_F(FileDialogTest, SavingOverAFileAsksFirst) {
  auto result = Show(true, OFN_OVERWRITEPROMPT);
  Type(u"b.png");
  Tap(VK_RETURN);
  inspect::MessageBoxInfo box;
  ASSERT_TRUE(inspect::FrontMessageBox(&box));
  EXPECT_NE(box.text.find(u"b.png already exists"), std::u16string::npos);
  std::vector<int> answers;
  for (const auto& [id, rect] : box.buttons) answers.push_back(id);
  // Sorted, so the check does not depend on the order the buttons are laid out in.
  std::sort(answers.begin(), answers.end());
  EXPECT_EQ(answers, (std::vector<int>{IDYES, IDNO}));
  Tap(VK_ESCAPE);  // No: the dialog stays open
  EXPECT_FALSE(inspect::FrontMessageBox(&box));
  // The typed name is still in the field, so Enter alone asks again.
  Tap(VK_RETURN);
  ASSERT_TRUE(inspect::FrontMessageBox(&box));
  // Enter takes Yes, the opposite of Escape above.
  Tap(VK_RETURN);
  Outcome o = result.get();
  EXPECT_TRUE(o.chosen);
  EXPECT_EQ(o.path, Path("b.png"));
}

TEST_F(FileDialogTest, AMissingFileIsNotChosen) {
  auto result = Show(false, OFN_FILEMUSTEXIST);
  Type(u"none.png");
  Tap(VK_RETURN);
  inspect::MessageBoxInfo box;
  ASSERT_TRUE(inspect::FrontMessageBox(&box));
  // Enter dismisses the message only. The dialog is still open behind it and has to be cancelled
  // before get() can return.
  Tap(VK_RETURN);
  Click(CentreOf(IDCANCEL));
  EXPECT_FALSE(result.get().chosen);
}

}  // namespace
}  // namespace platform
