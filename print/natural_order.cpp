/*
 * Walks both names together, comparing digit runs as numbers and other bytes singly; the first
 * difference decides.
 */
#include "print/natural_order.h"

namespace print {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view DigitRun(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return text.substr(at, end - at);
}

// Keeps the last digit, so "000" becomes "0" and not an empty run.
std::string_view WithoutLeadingZeros(std::string_view digits) {
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  return digits;
}

// <0, 0, >0 as a's number is below, equal to or above b's.
int CompareNumbers(std::string_view a, std::string_view b) {
  const std::string_view x = WithoutLeadingZeros(a);
  const std::string_view y = WithoutLeadingZeros(b);
  // Without leading zeros the longer run is the larger number, so 9 comes before 10 and no run is
  // too long to compare.
  if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
  if (x != y) return x < y ? -1 : 1;
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return 0;
}

}  // namespace

bool NaturallyBefore(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    if (IsDigit(a[i]) && IsDigit(b[j])) {
      const std::string_view x = DigitRun(a, i);
      const std::string_view y = DigitRun(b, j);
      if (const int order = CompareNumbers(x, y); order != 0) return order < 0;
      i += x.size();
      j += y.size();
      continue;
    }
    // Plain char may be signed; the casts put bytes above 127 after ASCII.
    if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
    ++i;
    ++j;
  }
  // The name that ends first comes first. Equal names give false, as sorting requires.
  return a.size() - i < b.size() - j;
}

}  // namespace print
