/*
 * Converts text with strtol or strtod and judges from where the conversion stopped whether it is
 * numeric and plain; item reads take the same path and then set held.
 */
#include "app/field_reading.h"

#include <cctype>
#include <climits>
#include <cstdlib>

#include "guvkit.h"

namespace {

constexpr int kItemTextBytes = 256;

// isspace is undefined for a negative char, hence the cast.
bool OnlyBlanksFrom(const char* at) {
  while (*at != '\0' && std::isspace(static_cast<unsigned char>(*at))) ++at;
  return *at == '\0';
}

// `end` is where the conversion stopped; it stays at the start when no number was read.
FieldReading Reading(const std::string& text, double value, const char* end) {
  FieldReading reading;
  reading.text = text;
  // The comparison holds only because end points into this same string, not into a copy.
  reading.numeric = end != text.c_str();
  reading.value = reading.numeric ? value : 0;
  // "12 " is plain; "12 mm" still gives 12 but is not.
  reading.plain = reading.numeric && OnlyBlanksFrom(end);
  return reading;
}

// `read` gives the reading of a text: ReadIntText or ReadDoubleText.
FieldReading ReadItem(InputItem item, FieldReading (*read)(const std::string&)) {
  char text[kItemTextBytes];
  const bool held = GUV_GetInputBoxText(item, text, kItemTextBytes) == 0;
  FieldReading reading = read(text);
  reading.held = held;
  return reading;
}

}  // namespace

FieldReading ReadIntText(const std::string& text) {
  char* end = nullptr;
  long value = std::strtol(text.c_str(), &end, 10);
  // Where long is wider than int, 3000000000 becomes 2147483647 here, so a caller can cast the
  // value back to int.
  if (value > INT_MAX) value = INT_MAX;
  if (value < INT_MIN) value = INT_MIN;
  return Reading(text, static_cast<double>(value), end);
}

FieldReading ReadDoubleText(const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  return Reading(text, value, end);
}

FieldReading ReadIntItem(InputItem item) {
  return ReadItem(item, ReadIntText);
}

FieldReading ReadDoubleItem(InputItem item) {
  return ReadItem(item, ReadDoubleText);
}

FieldReading PlainReading(int value) {
  return ReadIntText(std::to_string(value));
}
