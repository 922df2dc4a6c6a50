// Conversions between the ANSI code page (CP932, Windows-31J), UTF-8 and UTF-16.
//
// The desktop's two conversion services with their documented calling conventions, plus four
// plain helpers for the layer's own use. CP_ACP is CP932 on this platform. CP932 comes from
// glibc iconv's table (Microsoft's, 0x5C is U+005C), completed with the single bytes that glibc
// refuses but the desktop maps: 0x80 <-> U+0080, 0xA0 <-> U+F8F0, 0xFD..0xFF <-> U+F8F1..U+F8F3.
// Every function is thread-safe and sets no last-error code.
#pragma once

#include <string>
#include <string_view>

#include "platform/types.h"

namespace platform {

// Code pages: CP_ACP (the ANSI code page, 932 here), 932 and CP_UTF8.
constexpr UINT CP_ACP = 0;
constexpr UINT CP_UTF8 = 65001;

constexpr DWORD MB_PRECOMPOSED = 0x00000001;  // accepted and ignored: output is always composed
constexpr DWORD MB_ERR_INVALID_CHARS = 0x00000008;
constexpr DWORD WC_ERR_INVALID_CHARS = 0x00000080;
constexpr DWORD WC_NO_BEST_FIT_CHARS = 0x00000400;

// Converts `mbBytes` bytes of `mb` (-1: up to and including its terminating zero, which is
// converted and counted) from `codePage` to UTF-16.
// - `wideUnits` 0: `wide` is not touched; returns the number of units the result needs.
// - otherwise returns the number of units written. When the result does not fit, returns 0 and
//   `wide` holds as many whole characters of the result as fit, not terminated.
// Bytes that form no character become U+FFFD (a lead byte followed by a byte that cannot trail
// it becomes U+FFFD on its own and the next byte is read afresh; a lead byte with its trail is
// one U+FFFD when the pair is unassigned). With MB_ERR_INVALID_CHARS such input fails with 0.
// Returns 0 for an unknown code page, mbBytes 0 or < -1, a null `mb`, wideUnits < 0, or a null
// `wide` with wideUnits > 0.
int MultiByteToWideChar(UINT codePage, DWORD flags, const char* mb, int mbBytes, WCHAR* wide,
                        int wideUnits);

// Converts `wideUnits` units of `wide` (-1: up to and including its terminating zero) from
// UTF-16 to `codePage`. Size query, too-small buffer and the 0 failures as above.
// CP932: a character with no code becomes `defaultChar` (one or two bytes; null means '?')
// and sets *usedDefault; the few one-way mappings of the table (U+00A5 -> 0x5C, U+203E -> 0x7E,
// U+2212 -> 0x817C, ...) apply unless WC_NO_BEST_FIT_CHARS is given, and do not count as
// default use. A surrogate pair is one character with no code (one default character), and so
// is a lone surrogate.
// CP_UTF8: `defaultChar` and `usedDefault` must be null (else 0); a lone surrogate becomes
// U+FFFD, or fails the call with WC_ERR_INVALID_CHARS.
int WideCharToMultiByte(UINT codePage, DWORD flags, const WCHAR* wide, int wideUnits, char* mb,
                        int mbBytes, const char* defaultChar, BOOL* usedDefault);

// Plain conversions of whole strings, with the replacements above and no flags.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
std::string Utf16ToAnsi(std::u16string_view utf16);  // CP932, '?' for characters with no code
std::u16string AnsiToUtf16(std::string_view ansi);   // CP932

}  // namespace platform
