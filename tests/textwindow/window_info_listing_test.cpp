// The generated source's string literals and its size limit.
#include "core/window_info_listing.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct LiteralCase {
  const char* text;
  const char* literal;
};

TEST(SourceLiteral, EscapesOnlyCharactersOfTheirOwn) {
  const LiteralCase cases[] = {
      {"plain", "plain"},
      {"say \"hi\"", "say \\\"hi\\\""},
      {"C:\\dir", "C:\\\\dir"},
      {"two\nlines", "two\\nlines"},
      // 0x95 0x5C is one character: its second byte is no backslash.
      {"\x95\x5c", "\x95\x5c"},
      {"\x95\x5c\\", "\x95\x5c\\\\"},
      // A lead byte before a byte that cannot trail it stands alone.
      {"\x95\"", "\x95\\\""},
      {"\x95", "\x95"},
      {"", ""},
  };
  for (const LiteralCase& c : cases) EXPECT_EQ(SourceLiteral(c.text), c.literal) << c.text;
}

void IgnoreText(int, const char*) {}

TEST(WindowInfoListing, LeavesOutLinesThatNoLongerFit) {
  WindowInfoListing listing(IgnoreText);
  const std::string line(99, 'x');
  for (int i = 0; i < 400; ++i) listing.AddSource("%s\n", line.c_str());
  // 299 lines of 100 bytes fit in 30000 bytes with the final zero; a 300th would need 30001.
  EXPECT_EQ(listing.Source().size(), 29900u);
  listing.AddSource("%s\n", std::string(98, 'y').c_str());
  EXPECT_EQ(listing.Source().size(), 29999u) << "a shorter line still fits";
}

}  // namespace
