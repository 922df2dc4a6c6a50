// TrueType faces: fontconfig finds the file for a description, FreeType renders it.
//
// Sizes follow the desktop: a positive lfHeight is the cell height (ascent + descent from
// the OS/2 Windows metrics), a negative one the em size, and a non-zero lfWidth scales the
// font horizontally so that the average character width (OS/2 xAvgCharWidth) is lfWidth.
// Bold and italic that the file lacks are made up as the desktop makes them: the outline
// emboldened by a 24th of the em, which widens every advance by one pixel (tmOverhang 1), and
// slanted by about 12 degrees about the baseline, which keeps the advances.
// A character the file lacks is drawn from the file fontconfig ranks first among those that
// have it, at the same em and on the same baseline, so that the cell and the line height stay
// the face's own; the choice is kept per block of 256 code points.
// The Japanese gothic faces of the desktop are asked for as IPAGothic, since fontconfig
// maps them to a Latin face outside a Japanese locale.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/gdi/font.h"
#include "platform/gdi/font_fallback.h"
#include "platform/text/codepage.h"

namespace platform::gdi {
namespace {

// FreeType's library object is shared; faces are created and destroyed under this lock.
std::mutex& LibraryLock() {
  static std::mutex lock;
  return lock;
}

FT_Library Library() {
  static FT_Library library = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l)) l = nullptr;
    return l;
  }();
  return library;
}

std::string FamilyFor(const LOGFONT& lf) {
  const std::string name = Utf16ToUtf8(std::u16string_view(lf.lfFaceName));
  static const char* const kGothic[] = {"MS Gothic", "ＭＳ ゴシック", "MS UI Gothic",
                                        "ＭＳ Ｐゴシック", "MS PGothic"};
  for (const char* g : kGothic)
    if (name == g) return "IPAGothic";
  return name.empty() ? "sans-serif" : name;
}

bool WantsBold(const LOGFONT& lf) {
  return lf.lfWeight >= FW_SEMIBOLD;
}

// The file fontconfig picks for a description. fontconfig is used under one lock. Its
// configuration stays for the life of the process (leak checkers are told so in
// tests/lsan.supp): threads may still draw while it exits.
bool FindFile(const LOGFONT& lf, FontFile* match) {
  std::lock_guard<std::mutex> guard(FontconfigLock());
  if (!FcInit()) return false;
  FcPattern* pattern = FcPatternCreate();
  const std::string family = FamilyFor(lf);
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, WantsBold(lf) ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, lf.lfItalic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* found = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!found) return false;
  FcChar8* file = nullptr;
  const bool ok = FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch;
  if (ok) {
    match->path = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(found, FC_INDEX, 0, &match->index);
  }
  FcPatternDestroy(found);
  return ok;
}

struct CachedGlyph {
  GlyphImage image;
  std::vector<BYTE> coverage;
  int advance = 0;
};

// What a face has of a style, from the file itself: fontconfig reports the style it was asked
// for on a face it will embolden or slant by its own rules.
bool HasBold(FT_Face face) {
  const TT_OS2* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  return (face->style_flags & FT_STYLE_FLAG_BOLD) || (os2 && os2->usWeightClass >= FW_SEMIBOLD);
}

// The pixels per em of a description on a face, and the cell height it asks for (0: none).
struct EmSize {
  double x = 0;
  double y = 0;
  int cell = 0;
};

// The glyphs of one file at one size, their tops measured from a given ascent above the
// baseline, with the bold and italic asked for made up where the file has none. Calls may
// come from any thread.
class OutlineGlyphs {
 public:
  OutlineGlyphs(const FontFile& file, bool bold, bool italic, bool mono) : mono_(mono) {
    std::lock_guard<std::mutex> guard(LibraryLock());
    if (!Library() || FT_New_Face(Library(), file.path.c_str(), file.index, &face_)) {
      face_ = nullptr;
      return;
    }
    if (!FT_IS_SCALABLE(face_)) {
      FT_Done_Face(face_);
      face_ = nullptr;
      return;
    }
    fakeBold_ = bold && !HasBold(face_);
    fakeItalic_ = italic && !(face_->style_flags & FT_STYLE_FLAG_ITALIC);
  }
  ~OutlineGlyphs() {
    std::lock_guard<std::mutex> guard(LibraryLock());
    if (face_) FT_Done_Face(face_);
  }
  OutlineGlyphs(const OutlineGlyphs&) = delete;
  OutlineGlyphs& operator=(const OutlineGlyphs&) = delete;

  bool Valid() const { return face_ != nullptr; }
  FT_Face Face() const { return face_; }
  bool FakeBold() const { return fakeBold_; }

  // Once, before the first glyph.
  void SetSize(const EmSize& em, int ascent) {
    FT_Set_Char_Size(face_, std::lround(em.x * 64), std::lround(em.y * 64), 72, 72);
    ascent_ = ascent;
    emboldening_ = static_cast<FT_Pos>(std::lround(em.y * 64 / 24));
  }

  bool Has(char32_t c) {
    std::lock_guard<std::mutex> guard(lock_);
    return FT_Get_Char_Index(face_, c) != 0;
  }

  // The glyph, the file's missing-glyph box for a character it lacks.
  const CachedGlyph& Load(char32_t c) {
    std::lock_guard<std::mutex> guard(lock_);
    auto it = cache_.find(c);
    if (it != cache_.end()) return it->second;
    CachedGlyph& g = cache_[c];
    Render(c, &g);
    return g;
  }

 private:
  void Render(char32_t c, CachedGlyph* g) {
    const FT_Int32 flags =
        FT_LOAD_NO_BITMAP | (mono_ ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL);
    if (FT_Load_Char(face_, c, flags)) return;
    FT_GlyphSlot slot = face_->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      if (fakeBold_) FT_Outline_Embolden(&slot->outline, emboldening_);
      if (fakeItalic_) {
        FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000};  // about 12 degrees
        FT_Outline_Transform(&slot->outline, &shear);
      }
    }
    g->advance = static_cast<int>((slot->advance.x + 32) >> 6) + (fakeBold_ ? 1 : 0);
    if (FT_Render_Glyph(slot, mono_ ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL)) return;
    const FT_Bitmap& bm = slot->bitmap;
    g->coverage.resize(static_cast<std::size_t>(bm.width) * bm.rows);
    for (unsigned y = 0; y < bm.rows; ++y) {
      const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
      for (unsigned x = 0; x < bm.width; ++x) {
        g->coverage[y * bm.width + x] = bm.pixel_mode == FT_PIXEL_MODE_MONO
                                            ? ((row[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0)
                                            : row[x];
      }
    }
    g->image.left = slot->bitmap_left;
    g->image.top = ascent_ - slot->bitmap_top;
    g->image.width = static_cast<int>(bm.width);
    g->image.height = static_cast<int>(bm.rows);
    g->image.coverage = g->coverage.data();
  }

  FT_Face face_ = nullptr;
  bool fakeBold_ = false;
  bool fakeItalic_ = false;
  bool mono_;
  int ascent_ = 0;
  FT_Pos emboldening_ = 0;
  std::mutex lock_;
  std::unordered_map<char32_t, CachedGlyph> cache_;
};

// The glyphs that stand in for a face's missing characters, shared by every face that draws
// from the same file at the same size and style. They never fall back further, so a face
// waits at most for one other's lock. Null when the file cannot be opened.
OutlineGlyphs* FallbackGlyphs(const FontFile& file, const EmSize& em, int ascent, bool bold,
                              bool italic, bool mono) {
  using Key = std::tuple<FontFile, double, double, int, bool, bool, bool>;
  // Never destroyed: threads may still draw while the process exits.
  static std::mutex lock;
  static auto* all = new std::map<Key, std::unique_ptr<OutlineGlyphs>>;
  const Key key{file, em.x, em.y, ascent, bold, italic, mono};
  std::lock_guard<std::mutex> guard(lock);
  auto it = all->find(key);
  if (it == all->end()) {
    auto glyphs = std::make_unique<OutlineGlyphs>(file, bold, italic, mono);
    if (glyphs->Valid()) glyphs->SetSize(em, ascent);
    it = all->emplace(key, glyphs->Valid() ? std::move(glyphs) : nullptr).first;
  }
  return it->second.get();
}

class TrueType final : public FontFace {
 public:
  // Opens the file at the size of `lf`; `Valid` tells whether that worked.
  TrueType(const FontFile& file, const LOGFONT& lf)
      : glyphs_(file, WantsBold(lf), lf.lfItalic != 0, lf.lfQuality == NONANTIALIASED_QUALITY),
        family_(FamilyFor(lf)),
        bold_(WantsBold(lf)),
        italic_(lf.lfItalic != 0),
        mono_(lf.lfQuality == NONANTIALIASED_QUALITY) {
    if (glyphs_.Valid()) SetSize(lf);
  }
  bool Valid() const { return glyphs_.Valid(); }

  const TEXTMETRIC& Metrics() const override { return metrics_; }
  int Advance(char32_t c) override { return Load(c).advance; }
  bool Abc(char32_t c, ABC* abc) override {
    const CachedGlyph& g = Load(c);
    if (g.image.width == 0) {
      *abc = ABC{0, static_cast<UINT>(g.advance), 0};
    } else {
      *abc = ABC{g.image.left, static_cast<UINT>(g.image.width),
                 g.advance - g.image.left - g.image.width};
    }
    return true;
  }
  GlyphImage Glyph(char32_t c) override { return Load(c).image; }
  int UnderlineTop() const override { return underlineTop_; }
  int StrikeOutTop() const override { return strikeOutTop_; }
  int LineThickness() const override { return thickness_; }

 private:
  void SetSize(const LOGFONT& lf) {
    FT_Face face = glyphs_.Face();
    const TT_OS2* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const double upem = face->units_per_EM ? face->units_per_EM : 1000;
    double ascent = os2 && os2->usWinAscent ? os2->usWinAscent : face->ascender;
    double descent = os2 && os2->usWinAscent ? os2->usWinDescent : -face->descender;
    if (ascent + descent <= 0) ascent = upem * 0.8, descent = upem * 0.2;
    em_.cell = lf.lfHeight > 0 ? lf.lfHeight : 0;
    em_.y = lf.lfHeight < 0 ? -lf.lfHeight : 16.0 * upem / (ascent + descent);
    if (em_.cell > 0) em_.y = em_.cell * upem / (ascent + descent);
    const double average = os2 && os2->xAvgCharWidth > 0 ? os2->xAvgCharWidth : upem / 2;
    em_.x = lf.lfWidth > 0 ? lf.lfWidth * upem / average : em_.y;
    const int ascentPx = static_cast<int>(std::lround(ascent * em_.y / upem));
    const int heightPx =
        em_.cell > 0 ? em_.cell : static_cast<int>(std::lround((ascent + descent) * em_.y / upem));
    glyphs_.SetSize(em_, ascentPx);
    ascent_ = ascentPx;
    metrics_.tmHeight = heightPx;
    metrics_.tmAscent = ascentPx;
    metrics_.tmDescent = heightPx - ascentPx;
    metrics_.tmInternalLeading = heightPx - static_cast<int>(std::lround(em_.y));
    metrics_.tmAveCharWidth = static_cast<int>(std::lround(average * em_.x / upem));
    metrics_.tmMaxCharWidth =
        static_cast<int>(std::lround((face->bbox.xMax - face->bbox.xMin) * em_.x / upem));
    metrics_.tmWeight = lf.lfWeight ? lf.lfWeight : FW_NORMAL;
    metrics_.tmFirstChar = 0x0020;
    metrics_.tmLastChar = 0xFFFC;
    metrics_.tmDefaultChar = 0x001F;
    metrics_.tmBreakChar = 0x0020;
    // The pitch bit set means variable pitch; bit 2 marks TrueType.
    metrics_.tmPitchAndFamily =
        static_cast<BYTE>((FT_IS_FIXED_WIDTH(face) ? 0 : 1) | 4 | (lf.lfPitchAndFamily & 0xF0));
    metrics_.tmCharSet = lf.lfCharSet == DEFAULT_CHARSET ? ANSI_CHARSET : lf.lfCharSet;
    const double thickness = face->underline_thickness > 0 ? face->underline_thickness : upem / 20;
    thickness_ = std::max(1, static_cast<int>(std::lround(thickness * em_.y / upem)));
    underlineTop_ =
        ascentPx - static_cast<int>(std::lround(face->underline_position * em_.y / upem));
    underlineTop_ = std::min(underlineTop_, heightPx - thickness_);
    const double strike = os2 && os2->yStrikeoutPosition ? os2->yStrikeoutPosition : upem * 0.3;
    strikeOutTop_ = ascentPx - static_cast<int>(std::lround(strike * em_.y / upem));
    if (glyphs_.FakeBold()) metrics_.tmOverhang = 1;
  }

  const CachedGlyph& Load(char32_t c) { return GlyphsFor(c).Load(c); }

  // The face's own glyphs, unless it lacks `c` and another file has it. Control characters
  // keep the face's own missing-glyph box.
  OutlineGlyphs& GlyphsFor(char32_t c) {
    if (IsControl(c) || glyphs_.Has(c)) return glyphs_;
    std::lock_guard<std::mutex> guard(lock_);
    if (nowhere_.contains(c)) return glyphs_;
    const char32_t block = c >> 8;
    auto it = fallbacks_.find(block);
    if (it != fallbacks_.end() && it->second->Has(c)) return *it->second;
    OutlineGlyphs* found = nullptr;
    if (const auto file = FallbackFontFile(family_, bold_, italic_, c))
      found = FallbackGlyphs(*file, em_, ascent_, bold_, italic_, mono_);
    if (!found) {
      nowhere_.insert(c);
      return glyphs_;
    }
    fallbacks_.insert_or_assign(block, found);
    return *found;
  }

  static bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

  OutlineGlyphs glyphs_;
  std::string family_;
  bool bold_;
  bool italic_;
  bool mono_;
  EmSize em_;
  int ascent_ = 0;
  int underlineTop_ = 0;
  int strikeOutTop_ = 0;
  int thickness_ = 1;
  TEXTMETRIC metrics_;
  std::mutex lock_;  // guards fallbacks_ and nowhere_
  // Per block of 256 code points, the file that drew the last of its characters this face
  // lacks; and the characters no file has.
  std::unordered_map<char32_t, OutlineGlyphs*> fallbacks_;
  std::unordered_set<char32_t> nowhere_;
};

}  // namespace

std::mutex& FontconfigLock() {
  static std::mutex lock;
  return lock;
}

FontFace* TrueTypeFace(const LOGFONT& lf) {
  FontFile file;
  if (!FindFile(lf, &file)) return nullptr;
  // Realised faces live for the process, shared by every font of the same description.
  using Key = std::tuple<FontFile, LONG, LONG, bool, bool, bool>;
  // Never destroyed: threads may still draw while the process exits.
  static std::mutex lock;
  static auto* faces = new std::map<Key, std::unique_ptr<TrueType>>;
  const Key key{file,          lf.lfHeight,      lf.lfWidth,
                WantsBold(lf), lf.lfItalic != 0, lf.lfQuality == NONANTIALIASED_QUALITY};
  std::lock_guard<std::mutex> guard(lock);
  auto it = faces->find(key);
  if (it == faces->end()) {
    auto face = std::make_unique<TrueType>(file, lf);
    if (!face->Valid()) return nullptr;
    it = faces->emplace(key, std::move(face)).first;
  }
  return it->second.get();
}

}  // namespace platform::gdi
