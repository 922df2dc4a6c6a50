// The desktop's conversion calls: length and buffer conventions around the CP932 and UTF-8
// converters, with a fast path for pure ASCII (most printed lines).
#include "platform/text/codepage.h"

#include <algorithm>
#include <cstring>

#include "platform/text/cp932.h"
#include "platform/text/utf16.h"
#include "platform/text/utf8.h"

namespace platform {
namespace {

enum class Encoding { kCp932, kUtf8, kUnknown };

// CP_ACP and 932 share one converter; any other unlisted page becomes kUnknown, which both
// conversion calls answer with 0.
Encoding EncodingOf(UINT codePage) {
  if (codePage == CP_ACP || codePage == 932) return Encoding::kCp932;
  if (codePage == CP_UTF8) return Encoding::kUtf8;
  return Encoding::kUnknown;
}

template <typename Unit>
bool IsAscii(const Unit* s, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    // The cast matters where char is signed: a byte such as 0x83 would otherwise be negative and
    // pass as ASCII.
    if (static_cast<std::make_unsigned_t<Unit>>(s[i]) >= 0x80) return false;
  }
  return true;
}

template <typename Unit>
std::size_t TerminatedLength(const Unit* s) {
  std::size_t n = 0;
  while (s[n] != 0) ++n;
  // Counts the terminator, so it is converted like any other unit and the output ends in one.
  return n + 1;
}

// The output conventions shared by both calls: size query, fit, or as many whole characters
// as fit (`wholePrefix` of the result within the buffer) and failure.
template <typename Unit, typename WholePrefix>
int DeliverResult(const Unit* result, std::size_t length, Unit* out, int outSize,
                  WholePrefix wholePrefix) {
  // Tested first, since a size query may come with a null out.
  if (outSize == 0) return static_cast<int>(length);
  const auto capacity = static_cast<std::size_t>(outSize);
  if (length > capacity) {
    // The buffer receives the part that fits although the return value reports failure.
    std::copy_n(result, wholePrefix(capacity), out);
    return 0;
  }
  std::copy_n(result, length, out);
  return static_cast<int>(length);
}

// A UTF-16 result is cut before a high surrogate whose low half does not fit.
std::size_t Utf16WholePrefix(const char16_t* s, std::size_t limit) {
  // With limit 3 and a high surrogate as third unit, the cut moves to 2, so the pair is left out
  // whole.
  return limit > 0 && text::IsHighSurrogate(s[limit - 1]) ? limit - 1 : limit;
}

// A UTF-8 result is cut before the lead byte of a sequence that does not fit.
std::size_t Utf8WholePrefix(const char* s, std::size_t length, std::size_t limit) {
  if (limit >= length) return length;
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
  return end;
}

// The first character of a CP932 default-character string.
std::string_view Cp932DefaultChar(const char* defaultChar) {
  if (defaultChar == nullptr || defaultChar[0] == 0) return "?";
  // A lead byte directly before the terminator counts as a single byte, so the view never includes
  // the terminator.
  const bool twoBytes = text::IsCp932LeadByte(defaultChar[0]) && defaultChar[1] != 0;
  return std::string_view(defaultChar, twoBytes ? 2 : 1);
}

// Each ASCII character is one unit in all three encodings, so any cut falls between characters and
// no prefix search is needed.
template <typename From, typename To>
int DeliverAscii(const From* in, std::size_t n, To* out, int outSize) {
  if (outSize == 0) return static_cast<int>(n);
  const std::size_t copied = std::min(n, static_cast<std::size_t>(outSize));
  for (std::size_t i = 0; i < copied; ++i) out[i] = static_cast<To>(in[i]);
  return copied == n ? static_cast<int>(n) : 0;
}

}  // namespace

int MultiByteToWideChar(UINT codePage, DWORD flags, const char* mb, int mbBytes, WCHAR* wide,
                        int wideUnits) {
  const Encoding encoding = EncodingOf(codePage);
  // A null output is accepted only together with size 0, the size query. These checks come before
  // mb is read, since TerminatedLength would follow a null pointer.
  if (encoding == Encoding::kUnknown || mb == nullptr || mbBytes == 0 || mbBytes < -1 ||
      wideUnits < 0 || (wideUnits > 0 && wide == nullptr)) {
    return 0;
  }
  const std::size_t n = mbBytes == -1 ? TerminatedLength(mb) : static_cast<std::size_t>(mbBytes);
  // ASCII input cannot be invalid, so the flags need no look on this path.
  if (IsAscii(mb, n)) return DeliverAscii(mb, n, wide, wideUnits);

  const bool strict = (flags & MB_ERR_INVALID_CHARS) != 0;
  std::u16string result;
  const std::string_view in(mb, n);
  const bool ok = encoding == Encoding::kCp932 ? text::DecodeCp932(in, strict, &result)
                                               : text::DecodeUtf8(in, strict, &result);
  if (!ok) return 0;
  // The whole result is converted first, so the size query and the real call report the same
  // length.
  return DeliverResult(result.data(), result.size(), wide, wideUnits,
                       [&](std::size_t limit) { return Utf16WholePrefix(result.data(), limit); });
}

int WideCharToMultiByte(UINT codePage, DWORD flags, const WCHAR* wide, int wideUnits, char* mb,
                        int mbBytes, const char* defaultChar, BOOL* usedDefault) {
  const Encoding encoding = EncodingOf(codePage);
  if (encoding == Encoding::kUnknown || wide == nullptr || wideUnits == 0 || wideUnits < -1 ||
      mbBytes < 0 || (mbBytes > 0 && mb == nullptr)) {
    return 0;
  }
  // Refused before *usedDefault is written, so a failing UTF-8 call leaves it alone.
  if (encoding == Encoding::kUtf8 && (defaultChar != nullptr || usedDefault != nullptr)) return 0;
  // Cleared ahead of the ASCII path, which returns without touching it again.
  if (usedDefault != nullptr) *usedDefault = FALSE;
  const std::size_t n =
      wideUnits == -1 ? TerminatedLength(wide) : static_cast<std::size_t>(wideUnits);
  if (IsAscii(wide, n)) return DeliverAscii(wide, n, mb, mbBytes);

  std::string result;
  const std::u16string_view in(wide, n);
  if (encoding == Encoding::kUtf8) {
    if (!text::EncodeUtf8(in, (flags & WC_ERR_INVALID_CHARS) != 0, &result)) return 0;
    return DeliverResult(result.data(), result.size(), mb, mbBytes, [&](std::size_t limit) {
      return Utf8WholePrefix(result.data(), result.size(), limit);
    });
  }
  const text::Cp932EncodeOptions options{Cp932DefaultChar(defaultChar),
                                         (flags & WC_NO_BEST_FIT_CHARS) == 0};
  const bool defaulted = text::EncodeCp932(in, options, &result);
  // Set before delivery, so a size query or a buffer that is too small reports default use as
  // well.
  if (defaulted && usedDefault != nullptr) *usedDefault = TRUE;
  return DeliverResult(result.data(), result.size(), mb, mbBytes, [&](std::size_t limit) {
    // CP932 trail bytes share values with lead bytes, so the bytes next to the cut do not show
    // where a character starts; the helper gets the entire result.
    return text::Cp932WholeCharacterPrefix(result, limit);
  });
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  // In the non-strict mode malformed input is replaced rather than refused, so the return value is
  // not needed.
  text::DecodeUtf8(utf8, false, &out);
  return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  text::EncodeUtf8(utf16, false, &out);
  return out;
}

std::string Utf16ToAnsi(std::u16string_view utf16) {
  std::string out;
  // Default options stand in for the defaultChar and flags of WideCharToMultiByte, and whether a
  // default was used is dropped.
  text::EncodeCp932(utf16, text::Cp932EncodeOptions{}, &out);
  return out;
}

std::u16string AnsiToUtf16(std::string_view ansi) {
  std::u16string out;
  // Non-strict as in Utf8ToUtf16. Unlike MultiByteToWideChar, an empty string is no failure here,
  // and the view's length counts, not a terminator.
  text::DecodeCp932(ansi, false, &out);
  return out;
}

}  // namespace platform
