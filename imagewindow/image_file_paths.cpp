/*
 * Converts a program's ANSI path to UTF-16, completes it with an extension and yields UTF-8 for
 * opening; the first two steps share one length bound.
 */
#include "imagewindow/image_file_paths.h"

#include <algorithm>

#include "platform/text/codepage.h"

namespace {

constexpr std::size_t kPathRoom = kPathUnits - 1;

char16_t AsciiLower(char16_t unit) {
  return unit >= u'A' && unit <= u'Z' ? unit + 32 : unit;
}

// A cut that would leave the first half of a surrogate pair drops it too.
void BoundPath(std::u16string& path) {
  if (path.size() <= kPathRoom) return;
  std::size_t keep = kPathRoom;
  // A path of 300 units keeps 259, or 258 when the last kept unit is a high surrogate.
  if (path[keep - 1] >= 0xD800 && path[keep - 1] <= 0xDBFF) --keep;
  path.resize(keep);
}

}  // namespace

std::u16string AnsiPathToUtf16(const char* ansi) {
  std::u16string path = platform::AnsiToUtf16(ansi ? ansi : "");
  BoundPath(path);
  return path;
}

std::u16string AppendExtension(std::u16string path, std::u16string_view extension) {
  constexpr std::size_t kCompared = 4;
  // The size test comes first because stepping back 4 units from the end of a shorter path would
  // leave the string.
  const bool hasIt =
      path.size() >= kCompared && extension.size() == kCompared &&
      std::equal(path.end() - kCompared, path.end(), extension.begin(),
                 [](char16_t a, char16_t b) { return AsciiLower(a) == AsciiLower(b); });
  if (!hasIt) path += extension;
  BoundPath(path);
  return path;
}

std::string FileSystemPath(std::u16string_view path) {
  return platform::Utf16ToUtf8(path);
}
