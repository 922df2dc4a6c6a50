// DrawText: formatted text in a rectangle. Lines break at line feeds (and, with
// DT_WORDBREAK, between words that would pass the right edge); DT_SINGLELINE keeps one line.
// A '&' prefix underlines the next character and "&&" stands for '&' unless DT_NOPREFIX;
// DT_END_ELLIPSIS shortens a line that is too wide to what fits followed by "...".
#include <algorithm>
#include <string>
#include <vector>

#include "platform/gdi/text.h"

namespace platform::gdi {
namespace {

// One line to draw, and the position in it of the character to underline (-1: none).
struct Line {
  std::u16string text;
  int underline = -1;
};

// Removes the prefix marks of a line.
Line StripPrefixes(const std::u16string& raw, bool prefixes) {
  Line line;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (prefixes && raw[i] == u'&' && i + 1 < raw.size()) {
      ++i;
      if (raw[i] != u'&') line.underline = static_cast<int>(line.text.size());
    }
    line.text += raw[i];
  }
  return line;
}

int Width(FontFace& face, const std::u16string& s) {
  return RunWidth(face, s.data(), static_cast<int>(s.size()), nullptr);
}

std::u16string ExpandTabs(const std::u16string& s, FontFace& face) {
  std::u16string out;
  const int stop = 8 * std::max(1, static_cast<int>(face.Metrics().tmAveCharWidth));
  for (char16_t c : s) {
    if (c != u'\t') {
      out += c;
      continue;
    }
    int width = Width(face, out);
    do {
      out += u' ';
      width += face.Advance(u' ');
    } while (width % stop);
  }
  return out;
}

// Splits a paragraph into lines no wider than `width`, breaking after spaces; a word longer
// than a line stays whole on its own line (and is clipped).
void WrapParagraph(const std::u16string& s, FontFace& face, int width,
                   std::vector<std::u16string>* out) {
  if (s.empty()) out->push_back(s);
  std::size_t start = 0;
  while (start < s.size()) {
    std::size_t end = start, lastBreak = std::u16string::npos;
    for (int used = 0; end < s.size(); ++end) {
      used += face.Advance(s[end]);
      if (used > width) break;
      if (s[end] == u' ') lastBreak = end;
    }
    if (end == s.size()) {
      out->push_back(s.substr(start));
      return;
    }
    std::size_t cut = lastBreak;
    if (cut == std::u16string::npos) cut = s.find(u' ', end);
    cut = cut == std::u16string::npos ? s.size() : cut + 1;
    std::u16string piece = s.substr(start, cut - start);
    while (!piece.empty() && piece.back() == u' ') piece.pop_back();
    out->push_back(piece);
    start = cut;
  }
}

std::vector<std::u16string> SplitLines(const std::u16string& text, UINT format, FontFace& face,
                                       int width) {
  std::vector<std::u16string> paragraphs;
  if (format & DT_SINGLELINE) {
    std::u16string one;
    for (char16_t c : text)
      if (c != u'\r' && c != u'\n') one += c;
    paragraphs.push_back(one);
  } else {
    std::u16string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == u'\r' || text[i] == u'\n') {
        paragraphs.push_back(current);
        current.clear();
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      } else {
        current += text[i];
      }
    }
    paragraphs.push_back(current);
  }
  if (!(format & DT_WORDBREAK) || (format & DT_SINGLELINE)) return paragraphs;
  std::vector<std::u16string> lines;
  for (const auto& p : paragraphs) WrapParagraph(p, face, width, &lines);
  return lines;
}

// The longest prefix of `line` that fits in `width` with "..." after it.
void Ellipsize(Line* line, FontFace& face, int width) {
  if (Width(face, line->text) <= width) return;
  std::u16string kept = line->text;
  while (!kept.empty() && Width(face, kept + u"...") > width) kept.pop_back();
  if (line->underline >= static_cast<int>(kept.size())) line->underline = -1;
  line->text = kept + u"...";
}

}  // namespace
}  // namespace platform::gdi

namespace platform {

using namespace gdi;

int DrawText(HDC dc, const WCHAR* text, int count, RECT* rect, UINT format) {
  if (!dc || !rect || !text) return 0;
  RECT box = CoordRect(*rect);
  std::u16string all = count < 0 ? std::u16string(text) : std::u16string(text, count);
  FontFace& face = FontOf(dc).Face();
  const int lineHeight = face.Metrics().tmHeight;
  const int width = box.right - box.left;
  if (format & DT_EXPANDTABS) all = ExpandTabs(all, face);
  std::vector<Line> lines;
  for (const auto& raw : SplitLines(all, format, face, width)) {
    lines.push_back(StripPrefixes(raw, !(format & DT_NOPREFIX)));
    if (format & DT_END_ELLIPSIS) Ellipsize(&lines.back(), face, width);
  }
  const int height = lineHeight * static_cast<int>(lines.size());
  if (format & DT_CALCRECT) {
    int widest = 0;
    for (const Line& l : lines) widest = std::max(widest, Width(face, l.text));
    box.right = box.left + widest;
    box.bottom = box.top + height;
    *rect = box;
    return height;
  }
  int first = box.top;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) first = box.top + (box.bottom - box.top - lineHeight) / 2;
    if (format & DT_BOTTOM) first = box.bottom - lineHeight;
  }
  int y = first;
  CanvasLock lock(dc);
  const Canvas c = CanvasOf(dc);
  if (!c.bitmap) return 0;
  const RECT limit = format & DT_NOCLIP ? c.clip : DeviceRect(c, box);
  const bool hidePrefix = format & DT_HIDEPREFIX;
  RECT touched{};
  for (const Line& l : lines) {
    const int w = Width(face, l.text);
    int x = box.left;
    if (format & DT_CENTER) x = box.left + (width - w) / 2;
    if (format & DT_RIGHT) x = box.right - w;
    const POINT at{x + c.origin.x, y + c.origin.y};
    DrawRun(dc, c, at.x, at.y, l.text.data(), static_cast<int>(l.text.size()), nullptr, w,
            dc->state.backMode == OPAQUE, limit, &touched);
    if (l.underline >= 0 && !hidePrefix) {
      const int left = at.x + RunWidth(face, l.text.data(), l.underline, nullptr);
      const int right = left + RunWidth(face, l.text.data() + l.underline, 1, nullptr);
      const int top = at.y + face.UnderlineTop();
      FillDeviceRect(c, RECT{left, top, right, top + face.LineThickness()}, dc->state.textColour,
                     limit, &touched);
    }
    y += lineHeight;
  }
  Touch(c, touched);
  // Text moved down answers the offset from the top to its bottom, as on the desktop.
  return first - box.top + height;
}

}  // namespace platform
