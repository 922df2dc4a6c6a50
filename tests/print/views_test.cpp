// Views from files, one side-by-side file, or a folder in natural order; bad inputs named.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/codec/encode.h"
#include "platform/system/file_replace.h"
#include "print/natural_order.h"
#include "print/view_sources.h"
#include "tests/support/scratch_folder.h"

namespace {

// Fills the whole picture with one red value, so that a test can tell which file a view came from
// by reading its first pixel. It returns void because the ASSERT macros return from the function
// they stand in.
void WritePng(const std::string& path, int width, int height, std::uint8_t red) {
  const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height,
                                          static_cast<std::uint32_t>(red) << 16);
  platform::codec::SourceBitmap bitmap;
  bitmap.width = width;
  bitmap.height = height;
  bitmap.rgb = pixels;
  const auto bytes = platform::codec::FindEncoder("image/png")->encode(bitmap, {});
  ASSERT_TRUE(bytes);
  ASSERT_EQ(platform::ReplaceFileContents(path, *bytes), 0);
}

TEST(NaturalOrder, NumbersCountAsNumbers) {
  // Each pair is checked both ways, so a comparison that calls the two equal fails too. "x7" and
  // "x07" have the same value, and the one without the leading zero goes first.
  const std::pair<const char*, const char*> before[] = {
      {"view2.png", "view10.png"}, {"a.png", "b.png"}, {"v9", "v10"},
      {"img1_2", "img1_10"},       {"x7", "x07"},      {"view", "view1"},
  };
  for (const auto& [a, b] : before) {
    EXPECT_TRUE(print::NaturallyBefore(a, b)) << a << " < " << b;
    EXPECT_FALSE(print::NaturallyBefore(b, a)) << b << " < " << a;
  }
}

TEST(ViewSources, TransparencyIsFlattenedOntoTheBackground) {
  print::ViewSet set;
  // The top byte is alpha, and colours are not premultiplied: at alpha 0 the red of the first
  // pixel vanishes. For 0x800000FF the blue is (255 * 128 + 0x60 * 127) / 255, about 176 or 0xB0.
  set.pictures.push_back({4, 1, {0x00FF0000u, 0xFF00FF00u, 0x800000FFu, 0x00000000u}, {}});
  print::FlattenViews(&set, 0x204060);
  const std::uint32_t expected[] = {0xFF204060u, 0xFF00FF00u, 0xFF1020B0u, 0xFF204060u};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(set.pictures[0].pixels[i], expected[i]) << i;
}

TEST(ViewSources, FolderInNaturalOrderSideBySideAndBadFiles) {
  ScratchFolder folder;
  ASSERT_TRUE(folder.Made());
  // Written neither in natural order nor in plain text order (view1, view10, view2), so only a
  // natural sort gives reds 1, 2, 10.
  WritePng(folder.File("view10.png"), 4, 3, 10);
  WritePng(folder.File("view2.png"), 6, 5, 2);
  WritePng(folder.File("view1.png"), 4, 3, 1);
  { std::ofstream(folder.File("notes.txt")) << "not a view"; }
  auto read = print::LoadViewFolder(folder.File(""));
  ASSERT_TRUE(std::holds_alternative<print::ViewSet>(read))
      << std::get<print::ViewsFailure>(read).message;
  const auto& set = std::get<print::ViewSet>(read);
  ASSERT_EQ(set.views.size(), 3u);
  EXPECT_EQ(set.views[0].pixels[0] >> 16 & 0xFF, 1u);
  EXPECT_EQ(set.views[1].pixels[0] >> 16 & 0xFF, 2u);
  EXPECT_EQ(set.views[1].width, 6);  // another size is taken, to be fitted like the others
  EXPECT_EQ(set.views[2].pixels[0] >> 16 & 0xFF, 10u);

  auto pair = print::LoadSideBySide(folder.File("view2.png"), 3);
  ASSERT_TRUE(std::holds_alternative<print::ViewSet>(pair));
  const auto& parts = std::get<print::ViewSet>(pair).views;
  ASSERT_EQ(parts.size(), 3u);
  // A picture 6 wide in 3 parts gives 2 pixels each. The parts point into the same rows, so the
  // stride stays 6 and the third part starts 2 * 2 = 4 pixels in.
  EXPECT_EQ(parts[1].width, 2);
  EXPECT_EQ(parts[1].stride, 6);
  EXPECT_EQ(parts[2].pixels - parts[0].pixels, 4);

  struct Bad {
    std::vector<std::string> files;
    const char* says;
  };
  // Named outright, notes.txt is a failure, though the folder load above passed over it.
  const Bad bad[] = {
      {{folder.File("missing.png")}, "no such file"},
      {{folder.File("notes.txt")}, "not a picture"},
      {{folder.File("")}, "is a folder"},
      {{}, "no views"},
  };
  for (const Bad& b : bad) {
    auto failed = print::LoadViewFiles(b.files);
    ASSERT_TRUE(std::holds_alternative<print::ViewsFailure>(failed)) << b.says;
    EXPECT_NE(std::get<print::ViewsFailure>(failed).message.find(b.says), std::string::npos)
        << std::get<print::ViewsFailure>(failed).message;
  }
  // The picture is 4 pixels wide, too few for five parts.
  auto tooMany = print::LoadSideBySide(folder.File("view1.png"), 5);
  ASSERT_TRUE(std::holds_alternative<print::ViewsFailure>(tooMany));
}

}  // namespace
