// TrueType faces: fontconfig finds the file for a description, FreeType renders it.
//
// Sizes follow the desktop: a positive lfHeight is the cell height (ascent + descent from
// the OS/2 Windows metrics), a negative one the em size, and a non-zero lfWidth scales the
// font horizontally so that the average character width (OS/2 xAvgCharWidth) is lfWidth.
// Bold and italic that the file lacks are made up (emboldened, slanted outlines).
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
#include <vector>

#include "platform/gdi/font.h"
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

// The file fontconfig picks, and whether it has the weight and slant asked for.
struct Match {
  std::string file;
  int index = 0;
  bool fakeBold = false;
  bool fakeItalic = false;
};

// fontconfig is used under one lock. Its configuration stays for the life of the process
// (leak checkers are told so in tests/lsan.supp): threads may still draw while it exits.
bool FindFile(const LOGFONT& lf, Match* match) {
  std::lock_guard<std::mutex> guard(FontconfigLock());
  if (!FcInit()) return false;
  FcPattern* pattern = FcPatternCreate();
  const std::string family = FamilyFor(lf);
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  const bool bold = lf.lfWeight >= FW_SEMIBOLD;
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, lf.lfItalic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* found = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!found) return false;
  FcChar8* file = nullptr;
  int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
  const bool ok = FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch;
  if (ok) {
    match->file = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(found, FC_INDEX, 0, &match->index);
    FcPatternGetInteger(found, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(found, FC_SLANT, 0, &slant);
    match->fakeBold = bold && weight < FC_WEIGHT_DEMIBOLD;
    match->fakeItalic = lf.lfItalic && slant == FC_SLANT_ROMAN;
  }
  FcPatternDestroy(found);
  return ok;
}

struct CachedGlyph {
  GlyphImage image;
  std::vector<BYTE> coverage;
  int advance = 0;
};

class TrueType final : public FontFace {
 public:
  // Opens the file at the size of `lf`; `Valid` tells whether that worked.
  TrueType(const Match& match, const LOGFONT& lf)
      : fakeBold_(match.fakeBold),
        fakeItalic_(match.fakeItalic),
        mono_(lf.lfQuality == NONANTIALIASED_QUALITY) {
    std::lock_guard<std::mutex> guard(LibraryLock());
    if (!Library() || FT_New_Face(Library(), match.file.c_str(), match.index, &face_)) {
      face_ = nullptr;
      return;
    }
    if (!FT_IS_SCALABLE(face_)) {
      FT_Done_Face(face_);
      face_ = nullptr;
      return;
    }
    SetSize(lf);
  }
  ~TrueType() override {
    std::lock_guard<std::mutex> guard(LibraryLock());
    if (face_) FT_Done_Face(face_);
  }
  bool Valid() const { return face_ != nullptr; }

  const TEXTMETRIC& Metrics() const override { return metrics_; }
  int Advance(char32_t c) override {
    std::lock_guard<std::mutex> guard(lock_);
    return Load(c).advance;
  }
  bool Abc(char32_t c, ABC* abc) override {
    std::lock_guard<std::mutex> guard(lock_);
    const CachedGlyph& g = Load(c);
    if (g.image.width == 0) {
      *abc = ABC{0, static_cast<UINT>(g.advance), 0};
    } else {
      *abc = ABC{g.image.left, static_cast<UINT>(g.image.width),
                 g.advance - g.image.left - g.image.width};
    }
    return true;
  }
  GlyphImage Glyph(char32_t c) override {
    std::lock_guard<std::mutex> guard(lock_);
    return Load(c).image;
  }
  int UnderlineTop() const override { return underlineTop_; }
  int StrikeOutTop() const override { return strikeOutTop_; }
  int LineThickness() const override { return thickness_; }

 private:
  void SetSize(const LOGFONT& lf) {
    const TT_OS2* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
    const double upem = face_->units_per_EM ? face_->units_per_EM : 1000;
    double ascent = os2 && os2->usWinAscent ? os2->usWinAscent : face_->ascender;
    double descent = os2 && os2->usWinAscent ? os2->usWinDescent : -face_->descender;
    if (ascent + descent <= 0) ascent = upem * 0.8, descent = upem * 0.2;
    const double cell = lf.lfHeight > 0 ? lf.lfHeight : 0;
    double emY = lf.lfHeight < 0 ? -lf.lfHeight : 16.0 * upem / (ascent + descent);
    if (cell > 0) emY = cell * upem / (ascent + descent);
    const double average = os2 && os2->xAvgCharWidth > 0 ? os2->xAvgCharWidth : upem / 2;
    const double emX = lf.lfWidth > 0 ? lf.lfWidth * upem / average : emY;
    FT_Set_Char_Size(face_, std::lround(emX * 64), std::lround(emY * 64), 72, 72);
    const int ascentPx = static_cast<int>(std::lround(ascent * emY / upem));
    const int heightPx = cell > 0 ? static_cast<int>(cell)
                                  : static_cast<int>(std::lround((ascent + descent) * emY / upem));
    ascent_ = ascentPx;
    metrics_.tmHeight = heightPx;
    metrics_.tmAscent = ascentPx;
    metrics_.tmDescent = heightPx - ascentPx;
    metrics_.tmInternalLeading = heightPx - static_cast<int>(std::lround(emY));
    metrics_.tmAveCharWidth = static_cast<int>(std::lround(average * emX / upem));
    metrics_.tmMaxCharWidth =
        static_cast<int>(std::lround((face_->bbox.xMax - face_->bbox.xMin) * emX / upem));
    metrics_.tmWeight = lf.lfWeight ? lf.lfWeight : FW_NORMAL;
    metrics_.tmFirstChar = 0x0020;
    metrics_.tmLastChar = 0xFFFC;
    metrics_.tmDefaultChar = 0x001F;
    metrics_.tmBreakChar = 0x0020;
    // The pitch bit set means variable pitch; bit 2 marks TrueType.
    metrics_.tmPitchAndFamily =
        static_cast<BYTE>((FT_IS_FIXED_WIDTH(face_) ? 0 : 1) | 4 | (lf.lfPitchAndFamily & 0xF0));
    metrics_.tmCharSet = lf.lfCharSet == DEFAULT_CHARSET ? ANSI_CHARSET : lf.lfCharSet;
    const double thickness =
        face_->underline_thickness > 0 ? face_->underline_thickness : upem / 20;
    thickness_ = std::max(1, static_cast<int>(std::lround(thickness * emY / upem)));
    underlineTop_ =
        ascentPx - static_cast<int>(std::lround(face_->underline_position * emY / upem));
    underlineTop_ = std::min(underlineTop_, heightPx - thickness_);
    const double strike = os2 && os2->yStrikeoutPosition ? os2->yStrikeoutPosition : upem * 0.3;
    strikeOutTop_ = ascentPx - static_cast<int>(std::lround(strike * emY / upem));
    emboldening_ = static_cast<FT_Pos>(std::lround(emY * 64 / 24));
    if (fakeBold_) metrics_.tmOverhang = 1;
  }

  const CachedGlyph& Load(char32_t c) {
    auto it = cache_.find(c);
    if (it != cache_.end()) return it->second;
    CachedGlyph& g = cache_[c];
    const FT_Int32 flags =
        FT_LOAD_NO_BITMAP | (mono_ ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL);
    if (FT_Load_Char(face_, c, flags)) return g;
    FT_GlyphSlot slot = face_->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      if (fakeBold_) FT_Outline_Embolden(&slot->outline, emboldening_);
      if (fakeItalic_) {
        FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000};  // about 12 degrees
        FT_Outline_Transform(&slot->outline, &shear);
      }
    }
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6) + (fakeBold_ ? 1 : 0);
    if (FT_Render_Glyph(slot, mono_ ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL)) return g;
    const FT_Bitmap& bm = slot->bitmap;
    g.coverage.resize(static_cast<std::size_t>(bm.width) * bm.rows);
    for (unsigned y = 0; y < bm.rows; ++y) {
      const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
      for (unsigned x = 0; x < bm.width; ++x) {
        g.coverage[y * bm.width + x] = bm.pixel_mode == FT_PIXEL_MODE_MONO
                                           ? ((row[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0)
                                           : row[x];
      }
    }
    g.image.left = slot->bitmap_left;
    g.image.top = ascent_ - slot->bitmap_top;
    g.image.width = static_cast<int>(bm.width);
    g.image.height = static_cast<int>(bm.rows);
    g.image.coverage = g.coverage.data();
    return g;
  }

  FT_Face face_ = nullptr;
  bool fakeBold_;
  bool fakeItalic_;
  bool mono_;
  int ascent_ = 0;
  int underlineTop_ = 0;
  int strikeOutTop_ = 0;
  int thickness_ = 1;
  FT_Pos emboldening_ = 0;
  TEXTMETRIC metrics_;
  std::mutex lock_;
  std::unordered_map<char32_t, CachedGlyph> cache_;
};

}  // namespace

std::mutex& FontconfigLock() {
  static std::mutex lock;
  return lock;
}

FontFace* TrueTypeFace(const LOGFONT& lf) {
  Match match;
  if (!FindFile(lf, &match)) return nullptr;
  // Realised faces live for the process, shared by every font of the same description.
  using Key = std::tuple<std::string, int, LONG, LONG, bool, bool, bool>;
  // Never destroyed: threads may still draw while the process exits.
  static std::mutex lock;
  static auto* faces = new std::map<Key, std::unique_ptr<TrueType>>;
  const Key key{match.file,
                match.index,
                lf.lfHeight,
                lf.lfWidth,
                match.fakeBold,
                match.fakeItalic,
                lf.lfQuality == NONANTIALIASED_QUALITY};
  std::lock_guard<std::mutex> guard(lock);
  auto it = faces->find(key);
  if (it == faces->end()) {
    auto face = std::make_unique<TrueType>(match, lf);
    if (!face->Valid()) return nullptr;
    it = faces->emplace(key, std::move(face)).first;
  }
  return it->second.get();
}

}  // namespace platform::gdi
