// The layout's JSON is this library's own, one flat object with two arrays of flat objects,
// so it is read by key rather than by a general JSON parser.
#include "print/sheet_layout.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace print {

namespace {

// The text after `"key":` within `object`, blanks skipped; npos when absent. (A key is
// always followed by its colon, a string value never is.)
std::size_t ValueAt(std::string_view object, std::string_view key) {
  // The quotes and colon belong to the search, so that a key is not found inside a longer one. No
  // blank may stand between the key and its colon.
  const std::string quoted = "\"" + std::string(key) + "\":";
  // The first occurrence counts, however deeply nested. The sheet's own kind, width and height
  // must therefore come before the strips, whose objects use the same keys.
  std::size_t at = object.find(quoted);
  if (at == std::string_view::npos) return at;
  at += quoted.size();
  while (at < object.size() && object[at] == ' ') ++at;
  return at;
}

std::optional<double> Number(std::string_view object, std::string_view key) {
  const std::size_t at = ValueAt(object, key);
  if (at == std::string_view::npos) return std::nullopt;
  // strtod needs a terminated string, which a view does not promise, so a short piece is copied;
  // parsing stops by itself at the comma or brace after the number.
  const std::string text(object.substr(at, 32));
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return std::nullopt;
  return value;
}

// A missing key, a value that is no string and an empty string all give an empty result. The text
// ends at the next quote, and escapes are not interpreted.
std::string Text(std::string_view object, std::string_view key) {
  const std::size_t at = ValueAt(object, key);
  if (at == std::string_view::npos || object[at] != '"') return {};
  const std::size_t end = object.find('"', at + 1);
  return std::string(object.substr(at + 1, end - at - 1));
}

// The flat objects of the array under `key`.
std::vector<std::string_view> Objects(std::string_view json, std::string_view key) {
  std::vector<std::string_view> objects;
  std::size_t at = ValueAt(json, key);
  if (at == std::string_view::npos || json[at] != '[') return objects;
  // The first closing bracket ends the array, which holds only while its objects contain no arrays
  // and no brackets in their strings.
  const std::size_t close = json.find(']', at);
  while (true) {
    const std::size_t open = json.find('{', at);
    if (open == std::string_view::npos || open > close) break;
    const std::size_t end = json.find('}', open);
    // A view into `json`, not a copy: the JSON text must outlive the list.
    objects.push_back(json.substr(open, end - open + 1));
    at = end;
  }
  return objects;
}

}  // namespace

std::optional<SheetLayout> ParseSheetLayout(std::string_view json, std::string* why) {
  if (Text(json, "kind") != "guvkit pitch test") {
    *why = "not a pitch-test layout (its \"kind\" is not \"guvkit pitch test\")";
    return std::nullopt;
  }
  const auto dpi = Number(json, "dpi");
  const auto width = Number(json, "width");
  const auto height = Number(json, "height");
  const auto nominal = Number(json, "nominal_lpi");
  if (!dpi || *dpi <= 0 || !width || !height || !nominal) {
    *why = "the layout lacks its dpi, width, height or nominal_lpi";
    return std::nullopt;
  }
  // The file counts in printer pixels and the layout in millimetres: at 600 DPI a pixel is 0.0423
  // mm, so a width of 4961 becomes 210.0 mm.
  const double mm = 25.4 / *dpi;
  SheetLayout layout{*dpi, *width * mm, *height * mm, *nominal, {}, {}};
  for (std::string_view object : Objects(json, "strips")) {
    LayoutStrip strip;
    strip.phaseStrip = Text(object, "kind") == "phase";
    strip.lpi = Number(object, "lpi").value_or(0);
    strip.phase = Number(object, "phase").value_or(0);
    strip.left = Number(object, "left").value_or(0) * mm;
    strip.top = Number(object, "top").value_or(0) * mm;
    strip.width = Number(object, "width").value_or(0) * mm;
    strip.height = Number(object, "height").value_or(0) * mm;
    strip.label = Text(object, "label");
    // Missing numbers were read as 0, so an incomplete strip is left out here without failing the
    // layout; only strips that remain count towards the minimum below.
    if (strip.lpi > 0 && strip.width > 0 && strip.height > 0) layout.strips.push_back(strip);
  }
  for (std::string_view object : Objects(json, "fiducials")) {
    LayoutMark mark{Text(object, "name"), Number(object, "x").value_or(0) * mm,
                    Number(object, "y").value_or(0) * mm,
                    Number(object, "diameter").value_or(0) * mm};
    if (mark.diameter > 0) layout.marks.push_back(mark);
  }
  // FindSheet accepts no fewer than four matched marks, so a layout with fewer could never be
  // found in a scan.
  if (layout.strips.size() < 3 || layout.marks.size() < 4) {
    *why = "the layout names fewer than 3 strips or 4 fiducial marks";
    return std::nullopt;
  }
  return layout;
}

// Reads the whole file before parsing. `why` is written only on failure, and a parsing error gets
// the path put in front so that the user knows which file is meant.
std::optional<SheetLayout> ReadSheetLayout(const std::string& path, std::string* why) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    *why = path + ": cannot be read";
    return std::nullopt;
  }
  std::ostringstream text;
  text << file.rdbuf();
  auto layout = ParseSheetLayout(text.str(), why);
  if (!layout) *why = path + ": " + *why;
  return layout;
}

}  // namespace print
