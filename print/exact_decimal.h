// A decimal number as the user wrote it ("60.12"), kept exactly as digits over a power of ten,
// so that lens and printer arithmetic can be done in integers with no rounding drift.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace print {

// value = digits / 10^scale. Parsed numbers keep at most kMaxDecimalScale decimals and
// |digits| < 10^15, so that the products the lens grid forms fit in 128 bits.
struct ExactDecimal {
  std::int64_t digits = 0;
  int scale = 0;

  double Value() const;
  std::int64_t PowerOfTen() const;  // 10^scale
};

inline constexpr int kMaxDecimalScale = 6;

// Plain decimal notation only: optional sign, digits, optional point and decimals. No
// exponent, no "nan", no "inf", no blanks. nullopt for anything else or too many digits.
std::optional<ExactDecimal> ParseExactDecimal(std::string_view text);

// The nearest decimal with `scale` decimals to a double (for values typed into a window).
ExactDecimal DecimalNear(double value, int scale);

// The shortest text that parses back to the same value ("60.12", "600", "-0.5").
std::string DecimalText(const ExactDecimal& value);

}  // namespace print
