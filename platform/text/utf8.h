// UTF-8 <-> UTF-16 for the code-page services (internal to platform/text).
#pragma once

#include <string>
#include <string_view>

namespace platform::text {

// Appends the UTF-16 form of `in` to *out. A byte sequence that forms no character (a
// truncated, overlong or surrogate form, a value past U+10FFFF, a stray continuation byte)
// becomes one U+FFFD per maximal ill-formed part. With `strict` such input returns false.
bool DecodeUtf8(std::string_view in, bool strict, std::u16string* out);

// Appends the UTF-8 form of `in` to *out. A lone surrogate becomes U+FFFD, or returns false
// with `strict`.
bool EncodeUtf8(std::u16string_view in, bool strict, std::string* out);

}  // namespace platform::text
