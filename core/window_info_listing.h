// The window information: every subsystem lists its open windows into one listing, in the
// order of the installed records. The screen text goes out through `show` as it is made (the
// Text Window prints it); the source lines that recreate the layout collect in the listing,
// held in 30000 bytes with the final zero. A line that no longer fits is left out, and so are
// all after it that do not fit either.
#pragma once

#include <string>

class WindowInfoListing {
 public:
  static constexpr int kSourceBytes = 30000;
  static constexpr int kNormalColour = 0xFFFFFF;
  static constexpr int kHeaderColour = 0x00FF00;

  using ShowText = void (*)(int textColour, const char* text);
  explicit WindowInfoListing(ShowText show) : show_(show) {}

  // Screen text in `textColour` on black.
  void Show(int textColour, const char* format, ...) __attribute__((format(printf, 3, 4)));
  // A whole source line, tab and line feed included.
  void AddSource(const char* format, ...) __attribute__((format(printf, 2, 3)));
  const std::string& Source() const { return source_; }

 private:
  ShowText show_;
  std::string source_;
};

// `text` (ANSI code page) as the body of a C string literal: a backslash, a double quote or a
// line feed that is a character of its own is escaped; the second byte of a double-byte
// character is copied as it is, whatever its value (a lead byte that nothing can trail is a
// character of its own).
std::string SourceLiteral(const char* text);
