// UTF-16 surrogate tests shared by the encoders (internal to platform/text).
#pragma once

namespace platform::text {

constexpr char16_t kReplacementCharacter = 0xFFFD;

constexpr bool IsHighSurrogate(char16_t u) {
  return u >= 0xD800 && u <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char16_t u) {
  return u >= 0xDC00 && u <= 0xDFFF;
}
constexpr bool IsSurrogate(char16_t u) {
  return u >= 0xD800 && u <= 0xDFFF;
}

}  // namespace platform::text
