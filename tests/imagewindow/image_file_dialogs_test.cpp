// The Image Window's open and save dialogs: how they start, what they give back, what they
// remember for their next use, and the save behind "Save as".
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <ostream>
#include <string>

#include "core/directory_record.h"
#include "core/process_values.h"
#include "image_window_env.h"
#include "imagewindow/image_file_dialogs.h"
#include "imagewindow/image_file_settings.h"
#include "imagewindow/image_save_as.h"
#include "platform/codec/decode.h"
#include "platform/dialog/file_dialog.h"
#include "platform/dialog/message_box.h"
#include "platform/text/codepage.h"
#include "platform/window/input.h"
#include "platform/window/inspect.h"
#include "tests/platform/window/window_thread.h"
#include "tests/support/eventually.h"
#include "tests/support/scoped_value.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::testing::Settle;

// Drives the real open and save dialogs from the test thread while the choosing call blocks on
// another thread. Show starts that call and waits for the dialog; the tests then read it with
// Front or FrontShown and steer it with Tap, ClickControl and Confirm, and the future gives back
// the result once the dialog has closed. The remembered folders and filter indices are
// process-wide globals, so the fixture sets them before a test and puts them back after it. The
// last test needs no dialog: it calls the save behind the menu directly.
struct Chosen {
  // Stays -1 until the dialog function has returned; the tests expect 0 for a chosen path and 1
  // for a cancel.
  int result = -1;
  std::string path;
};

// What the front file dialog starts with.
struct Shown {
  std::string title, folder, name, filter;
  bool operator==(const Shown&) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Shown;
// a failed comparison then prints the four fields as text.
void PrintTo(const Shown& s, std::ostream* out) {
  *out << s.title << " | " << s.folder << " | " << s.name << " | " << s.filter;
}

// A folder with a picture in a sub-folder; the dialogs start from it with their start-up
// filters, and everything they remember is put back afterwards.
class ImageFileDialogs : public ImageWindows {
 protected:
  void SetUp() override {
    ImageWindows::SetUp();
    // The tests compare folders as text, so root_ must be in the resolved form, without symbolic
    // links or a trailing slash.
    root_ = fs::canonical(folder_.File("")).string();
    fs::create_directories(root_ + "/sub");
    std::ofstream(root_ + "/sub/pic.png") << "x";
    keptLoad_ = LoadDirectoryPath;
    keptSave_ = SaveDirectoryPath;
    // Both dialogs start from the same folder, so a test can tell which of the two records a
    // choice has changed.
    Remember(root_, root_);
    // Filter indices count from 1 and entry 1 is "All Files", so 2 is the BMP entry.
    LoadFilterIndex = SaveFilterIndex = 2;
  }
  void TearDown() override {
    Remember(keptLoad_, keptSave_);
    LoadFilterIndex = SaveFilterIndex = 2;
    ImageWindows::TearDown();
  }
  // Each dialog's folder is held in three globals. RecordDirectory sets them together; assigning
  // the path alone would leave the other two at the old folder.
  static void Remember(const std::string& load, const std::string& save) {
    RecordDirectory(load, &LoadDirectoryPath, LoadDirectory, LoadDirectoryAnsi);
    RecordDirectory(save, &SaveDirectoryPath, SaveDirectory, SaveDirectoryAnsi);
  }

  // Shows the dialog on a thread of its own and waits until it is in front.
  std::future<Chosen> Show(int (*choose)(std::u16string*)) {
    // Two threads are needed: the window thread is held inside the dialog until it closes, and the
    // async thread waits for it, which leaves the test thread free to send input. The future's
    // destructor also waits, so a test has to end the dialog before it drops the future.
    auto result = std::async(std::launch::async, [this, choose] {
      return thread_.Run([choose] {
        std::u16string path;
        Chosen chosen;
        chosen.result = choose(&path);
        chosen.path = platform::Utf16ToUtf8(path);
        return chosen;
      });
    });
    platform::inspect::FileDialogInfo info;
    EXPECT_TRUE(Eventually([&] { return platform::inspect::FrontFileDialog(&info); }))
        << "no file dialog came up";
    Settle();
    return result;
  }

  static platform::inspect::FileDialogInfo Front() {
    Settle();
    platform::inspect::FileDialogInfo info;
    EXPECT_TRUE(platform::inspect::FrontFileDialog(&info));
    return info;
  }

  static void Tap(int vk, const std::u16string& text = {}) {
    platform::input::KeyChanged(vk, true, text);
    platform::input::KeyChanged(vk, false);
    Settle();
  }

  static void ClickControl(int id) {
    // The range is a member of the value Front returns, which keeps that whole value alive for the
    // loop. The rectangles are those from before the click.
    for (const auto& [controlId, r] : Front().controls) {
      if (controlId != id) continue;
      // Aims at the middle of the control; the pointer is moved there before the button goes down
      // and up.
      const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
      platform::input::PointerMoved(x, y);
      platform::input::ButtonChanged(platform::input::Button::kLeft, true, x, y);
      platform::input::ButtonChanged(platform::input::Button::kLeft, false, x, y);
      Settle();
    }
  }

  static Shown FrontShown() {
    const platform::inspect::FileDialogInfo info = Front();
    return {platform::Utf16ToUtf8(info.title), platform::Utf16ToUtf8(info.folder),
            platform::Utf16ToUtf8(info.name), platform::Utf16ToUtf8(info.filter)};
  }

  // Steps the filter `steps` times, expects `filter`, then chooses `path`.
  static Chosen ChooseWithFilter(std::future<Chosen>& result, int steps, const char16_t* filter,
                                 const std::string& path) {
    // One click moves the filter on by one entry, and after the last entry it starts again at the
    // first.
    for (int step = 0; step < steps; ++step) ClickControl(platform::kFileDialogFilterId);
    EXPECT_EQ(Front().filter, filter);
    Confirm(path);
    // Blocks until the dialog has closed, so this helper does not suit a choice that brings up a
    // question or is refused; those tests call Confirm alone.
    return result.get();
  }

  // Replaces the name field's text with `path` and presses Enter.
  static void Confirm(const std::string& path) {
    // The field is not empty at the start (it holds the filter's pattern or "noname"), so it gets
    // the focus, the caret goes to the end and the old text is deleted backwards. The length is
    // read once, before the first backspace.
    ClickControl(platform::kFileDialogNameId);
    Tap(platform::VK_END);
    for (std::size_t i = Front().name.size(); i > 0; --i) Tap(platform::VK_BACK, u"\b");
    // Typed one UTF-16 unit at a time as text with key code 0, so characters without a key of
    // their own, such as é, get through as well.
    for (char16_t unit : platform::Utf8ToUtf16(path)) {
      platform::input::KeyChanged(0, true, std::u16string(1, unit));
      platform::input::KeyChanged(0, false);
    }
    Tap(platform::VK_RETURN, u"\r");
  }

  ScratchFolder folder_;
  std::string root_;
  std::string keptLoad_, keptSave_;
  platform::testing::WindowThread thread_;
};

TEST_F(ImageFileDialogs, TheOpenDialogStartsFromWhatItRemembersAndRemembersTheChoice) {
  auto result = Show(ChooseLoadFile);
  // The extra parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_EQ(FrontShown(),
            (Shown{"Load image file", root_, "*.BMP;*.RLE;*.DIB", "BMP (*.BMP;*.RLE;*.DIB)"}));
  // Three steps from index 2 go through 3 and 4 to 5, the PNG entry.
  const Chosen chosen = ChooseWithFilter(result, 3, u"PNG (*.PNG)", root_ + "/sub/pic.png");
  EXPECT_EQ(chosen.result, 0);
  EXPECT_EQ(chosen.path, root_ + "/sub/pic.png");
  EXPECT_EQ(LoadFilterIndex, 5);
  // A choice records the folder with a trailing slash, yet the next dialog shows it without one.
  EXPECT_EQ(LoadDirectoryPath, root_ + "/sub/");
  EXPECT_EQ(std::string(LoadDirectoryAnsi), root_ + "/sub/");
  EXPECT_EQ(SaveDirectoryPath, root_) << "the save dialog remembers its own";

  result = Show(ChooseLoadFile);
  EXPECT_EQ(FrontShown(), (Shown{"Load image file", root_ + "/sub", "*.PNG", "PNG (*.PNG)"}));
  Tap(platform::VK_ESCAPE);
  EXPECT_EQ(result.get().result, 1);
  EXPECT_EQ(LoadFilterIndex, 5) << "a cancel changes nothing";
  EXPECT_EQ(LoadDirectoryPath, root_ + "/sub/");
}

TEST_F(ImageFileDialogs, AFolderTheAnsiCodePageCannotWriteIsStartedFromAndChosenFrom) {
  const std::string folder = root_ + "/dossier été";
  fs::create_directories(folder);
  std::ofstream(folder + "/café.png") << "x";
  Remember(folder, folder);
  auto result = Show(ChooseLoadFile);
  EXPECT_EQ(FrontShown().folder, folder);
  // Only the bare name is typed, so the full path that comes back shows that the dialog joined it
  // to its start folder.
  const Chosen chosen = ChooseWithFilter(result, 0, u"BMP (*.BMP;*.RLE;*.DIB)", "café.png");
  EXPECT_EQ(chosen.result, 0);
  EXPECT_EQ(chosen.path, folder + "/café.png");
  EXPECT_EQ(LoadDirectoryPath, folder + "/");
}

TEST_F(ImageFileDialogs, TheOverwriteQuestionNamesTheFileByItsOwnName) {
  const std::string folder = root_ + "/dossier été";
  fs::create_directories(folder);
  std::ofstream(folder + "/café.png") << "x";
  Remember(root_, folder);
  auto result = Show(ChooseSaveFile);
  // Confirm alone, because waiting for the result here would block: the dialog does not return
  // before the question is answered.
  Confirm("café.png");
  platform::inspect::MessageBoxInfo box;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!platform::inspect::FrontMessageBox(&box)) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no question before the overwrite";
    Settle();
  }
  EXPECT_EQ(platform::Utf16ToUtf8(box.text),
            folder + "/café.png already exists.\nDo you want to replace it?");
  for (const auto& [id, r] : box.buttons) {
    // Only the Yes button is clicked, which lets the dialog go on and return the existing file's
    // path.
    if (id != platform::IDYES) continue;
    const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    platform::input::PointerMoved(x, y);
    platform::input::ButtonChanged(platform::input::Button::kLeft, true, x, y);
    platform::input::ButtonChanged(platform::input::Button::kLeft, false, x, y);
  }
  const Chosen chosen = result.get();
  EXPECT_EQ(chosen.result, 0);
  EXPECT_EQ(chosen.path, folder + "/café.png");
}

TEST_F(ImageFileDialogs, TheOpenDialogWantsAFileThatExists) {
  auto result = Show(ChooseLoadFile);
  Confirm(root_ + "/missing.png");
  EXPECT_EQ(Front().title, u"Load image file") << "still open";
  Tap(platform::VK_ESCAPE);
  // A message about the missing file may stand in front first.
  ASSERT_TRUE(Eventually([&] {
    // A wait of zero only asks whether the dialog has ended. While it has not, another Esc is
    // sent: the first may have closed just the message.
    if (result.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready) return true;
    Tap(platform::VK_ESCAPE);
    return false;
  })) << "Esc did not end the dialog";
  EXPECT_EQ(result.get().result, 1);
  // Still without the trailing slash that a successful choice would have added.
  EXPECT_EQ(LoadDirectoryPath, root_);
}

TEST_F(ImageFileDialogs, TheSaveDialogStartsWithNonameAndSixFilters) {
  auto result = Show(ChooseSaveFile);
  EXPECT_EQ(FrontShown(), (Shown{"Save as", root_, "noname", "BMP (*.BMP;*.RLE;*.DIB)"}));
  // Six entries, then the first again.
  const Chosen chosen = ChooseWithFilter(result, 5, u"All Files (*.*)", root_ + "/sub/out");
  EXPECT_EQ(chosen.result, 0);
  // The name comes back as typed: no extension is added here, and the file need not exist.
  EXPECT_EQ(chosen.path, root_ + "/sub/out");
  EXPECT_EQ(SaveFilterIndex, 1);
  EXPECT_EQ(SaveDirectoryPath, root_ + "/sub/");
  EXPECT_EQ(LoadDirectoryPath, root_);
}

TEST_F(ImageFileDialogs, SaveAsWritesTheFormatOfTheFilterAndTheWholeImage) {
  struct Case {
    int filterIndex;
    const char* extension;
    std::string leading;  // the format's signature
  };
  ASSERT_EQ(GUV_CreateImageFL(0, "saved", 0, 0, 64, 48, 100), 0);
  GUV_SelectImage(0);
  for (int y = 0; y < 48; ++y) {
    // The unsigned factor makes the product wrap modulo 2^32, and the mask keeps 24 bits: pixel
    // (1, 0) becomes 0x049695. Such noise compresses badly, so the JPEG quality shows in the file
    // size.
    for (int x = 0; x < 64; ++x) GUV_SetPixel(x, y, (x * 37 + y * 91) * 2654435761u & 0xFFFFFF);
  }
  const ScopedValue quality(JpegQuality, 20);
  for (const Case& c :
       {Case{1, ".bmp", "BM"}, Case{2, ".bmp", "BM"}, Case{3, ".jpg", "\xFF\xD8"},
        Case{4, ".gif", "GIF8"}, Case{5, ".png", "\x89PNG"}, Case{6, ".tif", "II*"}}) {
    SCOPED_TRACE(c.filterIndex);
    const std::string name = root_ + "/as" + std::to_string(c.filterIndex);
    ASSERT_EQ(SaveImageWithFilter(platform::Utf8ToUtf16(name), c.filterIndex).code, 0);
    // Zero-filled to the signature's length, so a missing or short file fails the comparison.
    std::string leading(c.leading.size(), '\0');
    std::ifstream(name + c.extension, std::ios::binary).read(leading.data(), leading.size());
    EXPECT_EQ(leading, c.leading);
    // The signature alone would not show that the file is complete; decoding it also proves the
    // size, which the call was never given.
    const auto picture = platform::codec::DecodePictureFile(name + c.extension);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 64);
    EXPECT_EQ(picture->height, 48);
    EXPECT_EQ(JpegQuality, 20) << "kept apart from the save";
  }
  const std::string low = root_ + "/low";
  // The same image through the public call, which follows JpegQuality and so is written at 20.
  ASSERT_EQ(GUV_SaveImage(64, 48, 1, low.c_str()), 0);
  EXPECT_GT(fs::file_size(root_ + "/as3.jpg"), fs::file_size(low + ".jpg"))
      << "the menu's JPEG is written at quality 100";
  // Index 7 lies past the six filters and has no format.
  EXPECT_EQ(SaveImageWithFilter(platform::Utf8ToUtf16(root_ + "/none"), 7).code, 1);
}

}  // namespace
