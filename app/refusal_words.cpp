#include "app/refusal_words.h"

#include <cstdio>
#include <cstring>

#include "core/ansi_text.h"
#include "guvkit.h"

namespace {

constexpr int kStatusMs = 5000;
// A typed text longer than this is cut on the status line, which has 63 columns for all.
constexpr int kStatusTypedBytes = 12;

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A plain number as it was typed; anything else in quotes, so that blanks and empty texts show.
std::string Typed(const FieldReading& reading) {
  if (reading.plain) return Trimmed(reading.text);
  return "\"" + reading.text + "\"";
}

std::string ShortTyped(const FieldReading& reading) {
  if (reading.plain || static_cast<int>(reading.text.size()) <= kStatusTypedBytes) {
    return Typed(reading);
  }
  const int kept = AnsiWholeCharacterBytes(
      reading.text.c_str(), static_cast<int>(reading.text.size()), kStatusTypedBytes);
  return "\"" + reading.text.substr(0, static_cast<std::size_t>(kept)) + "...\"";
}

// "is outside 200-3308", "is read as 9, within 1.0-50.0": what became of the reading, before
// the reason's detail and the "; 800 is kept" part.
std::string Verdict(const FieldReading& reading, const std::string& judgement) {
  if (reading.plain) return "is " + judgement;
  return "is read as " + ValueText(reading.value) + ", " + judgement;
}

}  // namespace

std::string RangeText(int lowest, int highest) {
  return std::to_string(lowest) + "-" + std::to_string(highest);
}

std::string ValueText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

Words TurnedBackWords(const char* name, const FieldReading& reading, const std::string& range,
                      const std::string& why, const std::string& kept) {
  const std::string head = std::string(name) + " ";
  const std::string tail = "; " + kept + " is kept";
  if (!reading.numeric) {
    const std::string verdict = " is not a number in " + range + tail;
    return {head + Typed(reading) + verdict, head + ShortTyped(reading) + verdict};
  }
  const std::string judgement = why.empty() ? "outside " + range : "refused";
  const std::string detail = why.empty() ? "" : ": " + why;
  return {head + Typed(reading) + " " + Verdict(reading, judgement) + detail + tail,
          head + ShortTyped(reading) + " " + Verdict(reading, judgement) + tail};
}

Words ReadOtherwiseWords(const char* name, const FieldReading& reading, const std::string& range) {
  const std::string head = std::string(name) + " ";
  const std::string verdict =
      " " + Verdict(reading, "within " + range) + "; " + ValueText(reading.value) + " is used";
  return {head + Typed(reading) + verdict, head + ShortTyped(reading) + verdict};
}

Words RefusedWords(const char* what, const std::string& why) {
  return {std::string(what) + " is refused: " + why, std::string(what) + " is refused"};
}

void Say(const Words& words) {
  GUV_Printf("%s\n", words.line.c_str());
  GUV_ShowStatus(words.status.c_str(), kStatusMs);
}
