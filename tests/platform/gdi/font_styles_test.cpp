// TrueType faces beyond their own file: characters a face lacks drawn from the file
// fontconfig names for them, and bold and italic made up where the file has neither.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/gdi/fixtures.h"

namespace gdi_test {
namespace {

bool HaveIpaGothic() {
  return std::filesystem::exists("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf");
}

HFONT Face(int height, int weight, bool italic, const WCHAR* name) {
  return CreateFont(height, 0, 0, 0, weight, italic, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0, name);
}

// `text` in `font`, white on black, its baseline at y 20, starting at x 2.
struct Drawn {
  Drawn(HGDIOBJ font, std::u16string_view text) : dib(60, 30) {
    dib.Fill(0);
    HGDIOBJ old = SelectObject(dib.dc, font);
    SetTextColor(dib.dc, RGB(255, 255, 255));
    SetBkMode(dib.dc, TRANSPARENT);
    SetTextAlign(dib.dc, TA_BASELINE);
    TextOut(dib.dc, 2, 20, text.data(), static_cast<int>(text.size()));
    SelectObject(dib.dc, old);
  }
  int Ink() const {
    int n = 0;
    for (int y = 0; y < dib.height; ++y)
      for (int x = 0; x < dib.width; ++x) n += dib.At(x, y) != 0;
    return n;
  }
  bool SameAs(const Drawn& other) const {
    for (int y = 0; y < dib.height; ++y)
      for (int x = 0; x < dib.width; ++x)
        if ((dib.At(x, y) & 0xFFFFFF) != (other.dib.At(x, y) & 0xFFFFFF)) return false;
    return true;
  }
  Dib dib;
};

int Width(HGDIOBJ font, std::u16string_view text) {
  FontContext context(font);
  SIZE size{};
  GetTextExtentPoint32(context.dc, text.data(), static_cast<int>(text.size()), &size);
  return size.cx;
}

TEST(GlyphFallback, TheGuiFontDrawsKanjiAsTheJapaneseFaceDoes) {
  if (!HaveIpaGothic()) GTEST_SKIP() << "IPAGothic (fonts-ipafont-gothic) is not installed";
  HGDIOBJ gui = GetStockObject(DEFAULT_GUI_FONT);
  HFONT gothic = Face(-12, FW_NORMAL, false, u"IPAGothic");
  for (std::u16string_view text : {u"漢", u"ピ", u"画"}) {
    const Drawn fallback(gui, text), own(gothic, text);
    EXPECT_GT(own.Ink(), 10);
    EXPECT_TRUE(fallback.SameAs(own)) << "the character drawn from another file than IPAGothic";
    EXPECT_EQ(Width(gui, text), Width(gothic, text));
  }
  DeleteObject(gothic);
}

TEST(GlyphFallback, KeepsTheFacesLineHeightAndMeasuresTheFallbackAdvances) {
  if (!HaveIpaGothic()) GTEST_SKIP() << "IPAGothic (fonts-ipafont-gothic) is not installed";
  HGDIOBJ gui = GetStockObject(DEFAULT_GUI_FONT);
  HFONT gothic = Face(-12, FW_NORMAL, false, u"IPAGothic");
  FontContext context(gui);
  SIZE latin{}, mixed{};
  ASSERT_TRUE(GetTextExtentPoint32(context.dc, u"abcd", 4, &latin));
  ASSERT_TRUE(GetTextExtentPoint32(context.dc, u"ab漢字cd", 6, &mixed));
  EXPECT_EQ(mixed.cy, latin.cy);
  EXPECT_EQ(mixed.cx, latin.cx + Width(gothic, u"漢字"));
  INT kanji = 0;
  ASSERT_TRUE(GetCharWidth32(context.dc, 0x6F22, 0x6F22, &kanji));
  EXPECT_EQ(kanji, Width(gothic, u"漢"));
  DeleteObject(gothic);
}

// Faces are shared between threads: each measures and draws characters that come from other
// files, at sizes of its own and at a size all share, first of all, and gets what one thread
// gets afterwards.
TEST(GlyphFallback, ThreadsSharingFacesMeasureAsOneThreadAlone) {
  if (!HaveIpaGothic()) GTEST_SKIP() << "IPAGothic (fonts-ipafont-gothic) is not installed";
  const std::u16string text = u"ab漢字cdピクセル画像";
  const auto widths = [&](int size) {
    HFONT font = Face(-size, FW_NORMAL, size % 2 == 0, u"DejaVu Sans");
    const int width = Width(font, text);
    DeleteObject(font);
    return width;
  };
  std::vector<std::thread> threads;
  int measured[4][2] = {};
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      measured[t][0] = widths(15 + t);
      measured[t][1] = widths(13);
      const Drawn drawn(GetStockObject(DEFAULT_GUI_FONT), u"漢字");
      EXPECT_GT(drawn.Ink(), 20);
    });
  }
  for (std::thread& thread : threads) thread.join();
  const int shared = widths(13), own[4] = {widths(15), widths(16), widths(17), widths(18)};
  for (int t = 0; t < 4; ++t) {
    EXPECT_EQ(measured[t][0], own[t]);
    EXPECT_EQ(measured[t][1], shared);
  }
}

// A face with no bold or italic file of its own, and one with both.
struct StyleCase {
  const char* name;
  const WCHAR* face;
  int weight;
  bool italic;
  int overhang;      // tmOverhang: a pixel for made-up bold
  int extraAdvance;  // over the plain face's, per character
};

class Styles : public testing::TestWithParam<StyleCase> {};

TEST_P(Styles, DifferFromThePlainFaceWithTheDesktopsAdvances) {
  const StyleCase& c = GetParam();
  if (std::u16string_view(c.face) == u"IPAGothic" && !HaveIpaGothic())
    GTEST_SKIP() << "IPAGothic (fonts-ipafont-gothic) is not installed";
  HFONT plain = Face(-16, FW_NORMAL, false, c.face);
  HFONT styled = Face(-16, c.weight, c.italic, c.face);
  const Drawn a(plain, u"B"), b(styled, u"B");
  EXPECT_FALSE(a.SameAs(b));
  if (c.weight >= FW_BOLD) {
    EXPECT_GT(b.Ink(), a.Ink());
  }
  EXPECT_EQ(Width(styled, u"BBBB"), Width(plain, u"BBBB") + 4 * c.extraAdvance);
  FontContext context(styled);
  TEXTMETRIC tm;
  ASSERT_TRUE(GetTextMetrics(context.dc, &tm));
  EXPECT_EQ(tm.tmOverhang, c.overhang);
  DeleteObject(plain);
  DeleteObject(styled);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, Styles,
    testing::Values(StyleCase{"made_up_bold", u"IPAGothic", FW_BOLD, false, 1, 1},
                    StyleCase{"made_up_italic", u"IPAGothic", FW_NORMAL, true, 0, 0},
                    StyleCase{"made_up_bold_italic", u"IPAGothic", FW_BOLD, true, 1, 1},
                    StyleCase{"own_bold", u"DejaVu Sans", FW_BOLD, false, 0, 1}),
    CaseName());

}  // namespace
}  // namespace gdi_test
