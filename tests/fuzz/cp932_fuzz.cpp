// The code-page conversions on any input. The first byte picks the direction (bytes to UTF-16
// or UTF-16 to bytes), the code page (CP932 or UTF-8), the flag and the default character; the
// second how small a too-small buffer is; the rest is the text (UTF-16 as little-endian unit
// pairs). Beyond memory safety: the size query agrees with the conversion, a too-small buffer
// fails without writing past its end, and text that converts without a replacement converts
// back to what it was.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/codepage.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using platform::BOOL;
using platform::FALSE;
using platform::UINT;
using platform::WCHAR;

struct Mode {
  bool toWide;
  UINT codePage;
  bool flag;         // MB_ERR_INVALID_CHARS, WC_ERR_INVALID_CHARS or WC_NO_BEST_FIT_CHARS
  bool wideDefault;  // a two-byte default character for CP932
  std::uint8_t shortBy;
};

std::u16string ToWide(UINT codePage, platform::DWORD flags, const std::string& bytes) {
  const int size = static_cast<int>(bytes.size());
  const int needed = platform::MultiByteToWideChar(codePage, flags, bytes.data(), size, nullptr, 0);
  std::u16string wide(static_cast<std::size_t>(needed), u'\0');
  if (needed > 0) {
    FUZZ_CHECK(platform::MultiByteToWideChar(codePage, flags, bytes.data(), size, wide.data(),
                                             needed) == needed);
  }
  return wide;
}

std::string ToBytes(UINT codePage, platform::DWORD flags, const std::u16string& wide,
                    const char* defaultChar, BOOL* usedDefault) {
  const int units = static_cast<int>(wide.size());
  const int needed = platform::WideCharToMultiByte(codePage, flags, wide.data(), units, nullptr, 0,
                                                   defaultChar, usedDefault);
  std::string bytes(static_cast<std::size_t>(needed), '\0');
  if (needed > 0) {
    BOOL again = FALSE;
    FUZZ_CHECK(platform::WideCharToMultiByte(codePage, flags, wide.data(), units, bytes.data(),
                                             needed, defaultChar,
                                             usedDefault ? &again : nullptr) == needed);
    FUZZ_CHECK(usedDefault == nullptr || again == *usedDefault);
  }
  return bytes;
}

// A buffer of exactly the too-small size on the heap, so that a write past it is an ASan report.
template <typename Convert>
void CheckTooSmall(int needed, std::uint8_t shortBy, Convert convert) {
  if (needed <= 1) return;
  const int size = needed - 1 - shortBy % (needed - 1);
  FUZZ_CHECK(convert(size) == 0);
}

bool HasLoneSurrogate(const std::u16string& wide) {
  for (std::size_t i = 0; i < wide.size(); ++i) {
    const bool high = wide[i] >= 0xD800 && wide[i] <= 0xDBFF;
    const bool low = wide[i] >= 0xDC00 && wide[i] <= 0xDFFF;
    if (low) return true;
    if (!high) continue;
    if (i + 1 == wide.size() || wide[i + 1] < 0xDC00 || wide[i + 1] > 0xDFFF) return true;
    ++i;
  }
  return false;
}

void FromBytes(const Mode& mode, const std::string& bytes) {
  const platform::DWORD flags = mode.flag ? platform::MB_ERR_INVALID_CHARS : 0;
  const std::u16string wide = ToWide(mode.codePage, flags, bytes);
  const std::u16string lenient = ToWide(mode.codePage, 0, bytes);
  FUZZ_CHECK(!lenient.empty());
  if (mode.flag && !wide.empty()) FUZZ_CHECK(wide == lenient);
  CheckTooSmall(static_cast<int>(lenient.size()), mode.shortBy, [&](int size) {
    std::vector<WCHAR> small(static_cast<std::size_t>(size));
    return platform::MultiByteToWideChar(mode.codePage, 0, bytes.data(),
                                         static_cast<int>(bytes.size()), small.data(), size);
  });
  if (!mode.flag || wide.empty()) return;
  // Valid text: back to the same bytes in UTF-8; in CP932, where a character has two codes,
  // back to bytes that read as the same characters.
  if (mode.codePage == platform::CP_UTF8) {
    FUZZ_CHECK(ToBytes(platform::CP_UTF8, 0, wide, nullptr, nullptr) == bytes);
    return;
  }
  BOOL usedDefault = FALSE;
  const std::string back =
      ToBytes(932, platform::WC_NO_BEST_FIT_CHARS, wide, nullptr, &usedDefault);
  FUZZ_CHECK(!usedDefault);
  FUZZ_CHECK(ToWide(932, platform::MB_ERR_INVALID_CHARS, back) == wide);
}

void FromWide(const Mode& mode, const std::u16string& wide) {
  const bool utf8 = mode.codePage == platform::CP_UTF8;
  const platform::DWORD flags = !mode.flag ? 0
                                : utf8     ? platform::WC_ERR_INVALID_CHARS
                                           : platform::WC_NO_BEST_FIT_CHARS;
  const char* defaultChar = utf8 ? nullptr : mode.wideDefault ? "\x81\x48" : "*";
  BOOL usedDefault = FALSE;
  const std::string bytes =
      ToBytes(mode.codePage, flags, wide, defaultChar, utf8 ? nullptr : &usedDefault);
  FUZZ_CHECK(!bytes.empty() || (utf8 && mode.flag && HasLoneSurrogate(wide)));
  CheckTooSmall(static_cast<int>(bytes.size()), mode.shortBy, [&](int size) {
    std::vector<char> small(static_cast<std::size_t>(size));
    BOOL ignored = FALSE;
    return platform::WideCharToMultiByte(mode.codePage, flags, wide.data(),
                                         static_cast<int>(wide.size()), small.data(), size,
                                         defaultChar, utf8 ? nullptr : &ignored);
  });
  if (bytes.empty()) return;
  if (utf8) {
    if (!HasLoneSurrogate(wide)) FUZZ_CHECK(ToWide(platform::CP_UTF8, 0, bytes) == wide);
    return;
  }
  if (mode.flag && !usedDefault) FUZZ_CHECK(ToWide(932, 0, bytes) == wide);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const Mode mode{(data[0] & 1) != 0, (data[0] & 2) != 0 ? platform::CP_UTF8 : 932u,
                  (data[0] & 4) != 0, (data[0] & 8) != 0, data[1]};
  if (mode.toWide) {
    FromBytes(mode, std::string(reinterpret_cast<const char*>(data) + 2, size - 2));
    return 0;
  }
  std::u16string wide;
  for (std::size_t i = 2; i + 1 < size; i += 2) {
    wide.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
  }
  if (!wide.empty()) FromWide(mode, wide);
  return 0;
}
