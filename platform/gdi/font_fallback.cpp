// fontconfig's ranking of every installed font for a description (FcFontSort), kept with each
// file's character set for the life of the process.
#include "platform/gdi/font_fallback.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <mutex>
#include <tuple>
#include <vector>

#include "platform/gdi/font.h"

namespace platform::gdi {
namespace {

struct RankedFile {
  FontFile file;
  FcCharSet* characters;  // owned: a copy fontconfig counts
};

// Runs with FontconfigLock() held by the caller. The result keeps fontconfig's order, best match
// first, and is empty when fontconfig can't start or the sort gives nothing.
std::vector<RankedFile> Rank(const std::string& family, bool bold, bool italic) {
  std::vector<RankedFile> ranked;
  if (!FcInit()) return ranked;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // Both substitutions must come before the sort: the first applies the configuration's rules, the
  // second fills in properties still unset.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  // The first FcTrue trims the list: a font adding no characters beyond those ranked ahead of it
  // is dropped.
  FcFontSet* fonts = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result);
  FcPatternDestroy(pattern);
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    FcPattern* font = fonts->fonts[i];
    FcChar8* path = nullptr;
    FcCharSet* characters = nullptr;
    FcBool scalable = FcFalse;
    // A font that doesn't state whether it is scalable is kept; one lacking a file or character
    // set is skipped.
    if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch ||
        FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch ||
        (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable))
      continue;
    // Path and character set belong to the font's pattern, so both are copied before the set is
    // destroyed below.
    RankedFile r{{reinterpret_cast<const char*>(path), 0}, FcCharSetCopy(characters)};
    FcPatternGetInteger(font, FC_INDEX, 0, &r.file.index);
    ranked.push_back(std::move(r));
  }
  if (fonts) FcFontSetDestroy(fonts);
  return ranked;
}

}  // namespace

std::optional<FontFile> FallbackFontFile(const std::string& family, bool bold, bool italic,
                                         char32_t c) {
  std::lock_guard<std::mutex> guard(FontconfigLock());
  using Key = std::tuple<std::string, bool, bool>;
  // Never destroyed, as fontconfig's configuration: threads may still draw while it exits.
  static auto* rankings = new std::map<Key, std::vector<RankedFile>>;
  const Key key{family, bold, italic};
  auto it = rankings->find(key);
  // An empty ranking is stored too, so a failed description isn't ranked again.
  if (it == rankings->end()) it = rankings->emplace(key, Rank(family, bold, italic)).first;
  // Returns a copy, usable after the lock is released.
  for (const RankedFile& r : it->second)
    if (FcCharSetHasChar(r.characters, c)) return r.file;
  return std::nullopt;
}

}  // namespace platform::gdi
