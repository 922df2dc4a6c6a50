/*
 * Turns the text of command line options into numbers checked against a range. Each reader looks
 * its option up in the ParsedLine by name; an absent option gives the fallback, or leaves the
 * outputs alone, without any check. For a bad value the reader puts a message in the UsageFailure
 * and returns an empty optional or false, so callers must test the result before using it.
 */
#include "printapp/cli/lens_options.h"

#include <cstdlib>

namespace printapp {

namespace {

constexpr std::string_view kDpiRange =
    "a printer resolution must be a number more than 0 and at most 100000, with at most 2 "
    "decimals";

std::optional<print::ExactDecimal> DpiOf(std::string_view text) {
  std::optional<print::ExactDecimal> dpi = print::ParseExactDecimal(text);
  // The digits test refuses zero and negative numbers, and the scale test a third decimal such as
  // 600.125.
  if (!dpi || dpi->digits <= 0 || dpi->scale > 2 || dpi->Value() > 100000) return std::nullopt;
  return dpi;
}

}  // namespace

std::optional<print::ExactDecimal> DecimalOption(const ParsedLine& line, std::string_view name,
                                                 print::ExactDecimal fallback, double low,
                                                 bool lowOpen, double high, int maxScale,
                                                 std::string_view what, UsageFailure* failure) {
  const std::optional<std::string> text = line.Value(name);
  if (!text) return fallback;
  const std::optional<print::ExactDecimal> value = print::ParseExactDecimal(*text);
  // value is tested first, because the later terms dereference it. lowOpen decides only whether
  // low itself passes; high always does.
  const bool inRange = value && value->scale <= maxScale &&
                       (lowOpen ? value->Value() > low : value->Value() >= low) &&
                       value->Value() <= high;
  if (!inRange) {
    failure->message = BadValue(name, *text, what);
    return std::nullopt;
  }
  return value;
}

bool DpiOption(const ParsedLine& line, print::ExactDecimal* x, print::ExactDecimal* y,
               UsageFailure* failure) {
  const std::optional<std::string> text = line.Value("dpi");
  if (!text) return true;
  const std::size_t cross = text->find('x');
  const std::optional<print::ExactDecimal> dx = DpiOf(text->substr(0, cross));
  // Without an x, find gives npos, substr takes the whole text, and y copies x. 600x1200 splits
  // into 600 and 1200, while 600x leaves y an empty text to parse.
  const std::optional<print::ExactDecimal> dy =
      cross == std::string::npos ? dx : DpiOf(text->substr(cross + 1));
  if (!dx || !dy) {
    failure->message = BadValue("dpi", *text, kDpiRange);
    return false;
  }
  *x = *dx;
  *y = *dy;
  return true;
}

std::optional<int> IntegerOption(const ParsedLine& line, std::string_view name, int fallback,
                                 int low, int high, UsageFailure* failure) {
  const std::optional<std::string> text = line.Value(name);
  if (!text) return fallback;
  char* end = nullptr;
  const long value = std::strtol(text->c_str(), &end, 10);
  // strtol reads an empty text as 0, hence the separate test. It clamps a number too big for long
  // to the limit of long, which the range test refuses as long as high lies below that limit.
  if (text->empty() || *end != '\0' || value < low || value > high) {
    failure->message = BadValue(
        name, *text,
        "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    return std::nullopt;
  }
  return static_cast<int>(value);
}

}  // namespace printapp
