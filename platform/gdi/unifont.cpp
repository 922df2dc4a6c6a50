// The GNU Unifont face behind the fixed stock fonts, read from the `.hex` files (one glyph
// per line, "XXXX:" and 32 or 64 hex digits: 16 rows of 8 or 16 pixels).
//
// unifont.hex serves every code point; unifont_jp.hex, which draws kana, kanji and the
// full-width forms in Japanese style, serves the JIS ranges (CJK symbols and kana, CJK
// ideographs and compatibility ideographs, half- and full-width forms). Each file is read
// and indexed once, on first use; a glyph of the basic plane is decoded the first time it is
// drawn and kept, since text output draws the same few glyphs over and over.
#include <array>
#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gdi/font.h"

#ifndef GUVKIT_UNIFONT_DIR
#define GUVKIT_UNIFONT_DIR "/usr/share/unifont"
#endif

namespace platform::gdi {
namespace {

constexpr int kCellHeight = 16;
constexpr int kAscent = 14;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// One `.hex` file: its text and, per code point, where its digits start (+ 1; 0 = none).
class HexFile {
 public:
  explicit HexFile(std::string path) : path_(std::move(path)) {}

  // The glyph's hex digits and their count (32 or 64), or null.
  const char* Find(char32_t c, int* digits) {
    std::call_once(loaded_, [this] { Load(); });
    std::uint32_t at = 0;
    if (c < 0x10000) {
      at = basic_.empty() ? 0 : basic_[c];
    } else if (auto it = upper_.find(c); it != upper_.end()) {
      at = it->second;
    }
    if (!at) return nullptr;
    const char* p = text_.data() + at - 1;
    int n = 0;
    while (at - 1 + n < text_.size() && HexDigit(p[n]) >= 0) ++n;
    if (n != 32 && n != 64) return nullptr;
    *digits = n;
    return p;
  }

 private:
  void Load() {
    std::FILE* f = std::fopen(path_.c_str(), "rb");
    if (!f) return;
    char buffer[1 << 16];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text_.append(buffer, n);
    std::fclose(f);
    basic_.assign(0x10000, 0);
    std::size_t i = 0;
    while (i < text_.size()) {
      std::size_t end = text_.find('\n', i);
      if (end == std::string::npos) end = text_.size();
      std::uint32_t code = 0;
      std::size_t j = i;
      int d;
      while (j < end && (d = HexDigit(text_[j])) >= 0 && j - i < 8) code = code * 16 + d, ++j;
      if (j < end && text_[j] == ':' && j > i) {
        const auto at = static_cast<std::uint32_t>(j + 2);
        if (code < 0x10000) {
          basic_[code] = at;
        } else if (code <= 0x10FFFF) {
          upper_[code] = at;
        }
      }
      i = end + 1;
    }
  }

  std::string path_;
  std::once_flag loaded_;
  std::string text_;
  std::vector<std::uint32_t> basic_;
  std::unordered_map<char32_t, std::uint32_t> upper_;
};

bool InJisRange(char32_t c) {
  return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

class Unifont final : public FontFace {
 public:
  Unifont()
      : base_(std::string(GUVKIT_UNIFONT_DIR) + "/unifont.hex"),
        japanese_(std::string(GUVKIT_UNIFONT_DIR) + "/unifont_jp.hex") {
    metrics_.tmHeight = kCellHeight;
    metrics_.tmAscent = kAscent;
    metrics_.tmDescent = kCellHeight - kAscent;
    metrics_.tmAveCharWidth = 8;
    metrics_.tmMaxCharWidth = 16;
    metrics_.tmWeight = FW_NORMAL;
    metrics_.tmFirstChar = 0x0020;
    metrics_.tmLastChar = 0xFFFD;
    metrics_.tmDefaultChar = 0xFFFD;
    metrics_.tmBreakChar = 0x0020;
    metrics_.tmPitchAndFamily = FF_MODERN;  // the pitch bit clear: fixed pitch
    metrics_.tmCharSet = SHIFTJIS_CHARSET;
  }

  const TEXTMETRIC& Metrics() const override { return metrics_; }
  int Advance(char32_t c) override {
    if (c < kBasicPlane) {
      const Decoded* d = Cached(c);
      return d->width ? d->width : 8;
    }
    int digits = 0;
    return Digits(c, &digits) ? digits / 4 : 8;
  }
  bool Abc(char32_t, ABC*) override { return false; }
  int UnderlineTop() const override { return kAscent + 1; }
  int StrikeOutTop() const override { return 9; }
  int LineThickness() const override { return 1; }

  GlyphImage Glyph(char32_t c) override {
    if (c < kBasicPlane) {
      const Decoded* d = Cached(c);
      return d->width ? GlyphImage{0, 0, d->width, kCellHeight, d->coverage, d->ink} : GlyphImage{};
    }
    thread_local Decoded scratch;
    if (!Decode(c, &scratch)) return GlyphImage{};
    return GlyphImage{0, 0, scratch.width, kCellHeight, scratch.coverage, scratch.ink};
  }

 private:
  static constexpr char32_t kBasicPlane = 0x10000;

  // A glyph's coverage, 255 for ink and 0 for paper; width 0 when the font has none.
  struct Decoded {
    int width = 0;
    BYTE coverage[16 * kCellHeight] = {};
    std::uint16_t ink[kCellHeight] = {};
  };

  bool Decode(char32_t c, Decoded* out) {
    int digits = 0;
    const char* hex = Digits(c, &digits);
    if (!hex) return false;
    const int width = digits / 4;
    const int perRow = width / 4;
    for (int y = 0; y < kCellHeight; ++y) {
      out->ink[y] = 0;
      for (int k = 0; k < perRow; ++k) {
        const int nibble = HexDigit(hex[y * perRow + k]);
        for (int b = 0; b < 4; ++b) {
          const bool ink = (nibble >> (3 - b)) & 1;
          out->coverage[y * width + k * 4 + b] = ink ? 255 : 0;
          if (ink) out->ink[y] = static_cast<std::uint16_t>(out->ink[y] | 1u << (k * 4 + b));
        }
      }
    }
    out->width = width;
    return true;
  }

  // Decoded once per code point; a thread that loses the race to publish drops its copy.
  const Decoded* Cached(char32_t c) {
    std::atomic<const Decoded*>& slot = cache_[c];
    if (const Decoded* d = slot.load(std::memory_order_acquire)) return d;
    auto fresh = std::make_unique<Decoded>();
    Decode(c, fresh.get());
    const Decoded* expected = nullptr;
    if (slot.compare_exchange_strong(expected, fresh.get(), std::memory_order_acq_rel))
      return fresh.release();
    return expected;
  }

  // The glyph of a code point, the replacement character's when it has none.
  const char* Digits(char32_t c, int* digits) {
    const char* hex = InJisRange(c) ? japanese_.Find(c, digits) : nullptr;
    if (!hex) hex = base_.Find(c, digits);
    if (!hex && c != 0xFFFD) hex = base_.Find(0xFFFD, digits);
    return hex;
  }

  HexFile base_;
  HexFile japanese_;
  TEXTMETRIC metrics_;
  std::array<std::atomic<const Decoded*>, kBasicPlane> cache_{};
};

}  // namespace

FontFace& UnifontFace() {
  // Never destroyed: threads may still draw while the process exits.
  static Unifont* face = new Unifont;
  return *face;
}

}  // namespace platform::gdi
