/*
 * Converts between text, doubles and integers over a power of ten. Parsing and rounding both
 * finish by dropping trailing zeros, so equal values end with the same digits and scale.
 */
#include "print/exact_decimal.h"

#include <cmath>

namespace print {

namespace {

constexpr std::int64_t kMaxDigits = 1'000'000'000'000'000;  // 10^15

std::int64_t TenTo(int power) {
  std::int64_t result = 1;
  for (int i = 0; i < power; ++i) result *= 10;
  return result;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

double ExactDecimal::Value() const {
  // Parsed digits stay below 2^53, so both operands are exact as doubles and only the division
  // rounds.
  return static_cast<double>(digits) / static_cast<double>(PowerOfTen());
}

std::int64_t ExactDecimal::PowerOfTen() const {
  return TenTo(scale);
}

std::optional<ExactDecimal> ParseExactDecimal(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  ExactDecimal result;
  bool seenPoint = false;
  int digitCount = 0;
  for (const char c : text) {
    if (c == '.' && !seenPoint) {
      seenPoint = true;
      continue;
    }
    if (!IsDigit(c)) return std::nullopt;
    if (seenPoint && ++result.scale > kMaxDecimalScale) return std::nullopt;
    result.digits = result.digits * 10 + (c - '0');
    // Tested after each digit, so the multiplication above starts below 10^15 and cannot overflow
    // 64 bits.
    if (result.digits >= kMaxDigits) return std::nullopt;
    ++digitCount;
  }
  // Empty text, a lone sign and a lone point end here.
  if (digitCount == 0) return std::nullopt;
  // Trailing zeros of the decimals say nothing: 60.10 is 60.1.
  while (result.scale > 0 && result.digits % 10 == 0) {
    result.digits /= 10;
    --result.scale;
  }
  if (negative) result.digits = -result.digits;
  return result;
}

ExactDecimal DecimalNear(double value, int scale) {
  ExactDecimal result{static_cast<std::int64_t>(std::llround(value * TenTo(scale))), scale};
  // 60.1 at scale 2 arrives as 6010 and leaves as 601 at scale 1; zero stops at scale 0.
  while (result.scale > 0 && result.digits % 10 == 0) {
    result.digits /= 10;
    --result.scale;
  }
  return result;
}

std::string DecimalText(const ExactDecimal& value) {
  // The sign is set aside because -5 / 10 is 0 and would lose it.
  const std::int64_t magnitude = value.digits < 0 ? -value.digits : value.digits;
  std::string whole = std::to_string(magnitude / value.PowerOfTen());
  std::string text = value.digits < 0 ? "-" + whole : whole;
  if (value.scale == 0) return text;
  std::string decimals = std::to_string(magnitude % value.PowerOfTen());
  // The remainder has lost its leading zeros: 60.05 leaves 5, padded to 05.
  decimals.insert(0, static_cast<std::size_t>(value.scale) - decimals.size(), '0');
  return text + "." + decimals;
}

}  // namespace print
