/*
 * Builds the list of face names in two steps. A helper collects family names from fontconfig while
 * holding its lock, then the public function adds the gothic aliases if IPAGothic was found, sorts
 * the list and drops repeats. The lock is released before that second step, which works on a
 * private vector.
 */
#include "platform/gdi/font_faces.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <mutex>

#include "platform/gdi/font.h"
#include "platform/text/codepage.h"

namespace platform {
namespace {

// The names truetype.cpp asks IPAGothic for; offered when IPAGothic is installed.
constexpr const char16_t* kGothicNames[] = {u"ＭＳ ゴシック", u"MS Gothic"};

std::vector<std::u16string> ScalableFamilies() {
  std::lock_guard<std::mutex> guard(gdi::FontconfigLock());
  std::vector<std::u16string> names;
  if (!FcInit()) return names;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcObjectSet* wanted = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, wanted);
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    FcChar8* family = nullptr;
    // The string belongs to the pattern, so it is converted before the set is destroyed.
    if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch)
      names.push_back(Utf8ToUtf16(reinterpret_cast<const char*>(family)));
  }
  if (fonts) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(wanted);
  FcPatternDestroy(pattern);
  return names;
}

}  // namespace

std::vector<std::u16string> InstalledFontFaces() {
  std::vector<std::u16string> names = ScalableFamilies();
  if (std::find(names.begin(), names.end(), u"IPAGothic") != names.end())
    names.insert(names.end(), std::begin(kGothicNames), std::end(kGothicNames));
  std::sort(names.begin(), names.end());
  // unique drops only adjacent repeats, hence the sort first.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace platform
