// Lines are formatted whole rather than cut at a fixed line length: a cut line would end a
// string literal early and the source would no longer build.
#include "core/window_info_listing.h"

#include <cstdarg>
#include <cstdio>

#include "core/ansi_text.h"

namespace {

std::string Format(const char* format, std::va_list args) {
  std::va_list measure;
  va_copy(measure, args);
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::vsnprintf(text.data(), text.size(), format, args);
  text.pop_back();
  return text;
}

}  // namespace

void WindowInfoListing::Show(int textColour, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  const std::string text = Format(format, args);
  va_end(args);
  show_(textColour, text.c_str());
}

void WindowInfoListing::AddSource(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  const std::string line = Format(format, args);
  va_end(args);
  if (source_.size() + line.size() < kSourceBytes) source_ += line;
}

std::string SourceLiteral(const char* text) {
  std::string literal;
  for (const char* p = text; *p != '\0'; ++p) {
    const unsigned char byte = static_cast<unsigned char>(*p);
    if (IsAnsiLeadByte(byte) && IsAnsiTrailByte(static_cast<unsigned char>(p[1]))) {
      literal += *p++;
      literal += *p;
    } else if (byte == '\n') {
      literal += "\\n";
    } else {
      if (byte == '\\' || byte == '"') literal += '\\';
      literal += *p;
    }
  }
  return literal;
}
