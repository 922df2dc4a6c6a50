// Every CP932 code and every UTF-16 unit through both conversions: what decodes encodes back
// to a code of the same character, and the only codes that do not come back as themselves are
// the duplicates of the NEC and IBM extensions.
#include <gtest/gtest.h>

#include <string>

#include "platform/text/codepage.h"

namespace platform {
namespace {

// The code the strict conversion gives, or -1 when the bytes are no character.
int DecodeStrict(const std::string& bytes) {
  WCHAR wide[2];
  const int n = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes.data(),
                                    static_cast<int>(bytes.size()), wide, 2);
  return n == 1 ? wide[0] : -1;
}

std::string EncodeExact(char16_t unit, BOOL* usedDefault) {
  char bytes[4];
  const int n =
      WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, &unit, 1, bytes, 4, nullptr, usedDefault);
  return std::string(bytes, n);
}

std::string Code(int lead, int trail) {
  return std::string{static_cast<char>(lead), static_cast<char>(trail)};
}

// NEC row 13, the NEC-selected IBM extensions (0xED, 0xEE) and the IBM extensions (0xFA..0xFC)
// repeat each other and a few JIS row 2 symbols; one code of each character is canonical.
bool IsInDuplicatedRows(int lead) {
  return lead == 0x87 || lead == 0xED || lead == 0xEE || lead >= 0xFA;
}

TEST(Cp932Table, EverySingleByteIsACharacterThatComesBack) {
  for (int b = 0; b < 0x100; ++b) {
    if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) continue;
    const int c = DecodeStrict(std::string(1, static_cast<char>(b)));
    ASSERT_NE(c, -1) << std::hex << b;
    BOOL usedDefault = TRUE;
    EXPECT_EQ(EncodeExact(static_cast<char16_t>(c), &usedDefault),
              std::string(1, static_cast<char>(b)))
        << std::hex << b;
    EXPECT_FALSE(usedDefault);
  }
}

TEST(Cp932Table, EveryDoubleByteCharacterComesBackAsACodeOfTheSameCharacter) {
  int characters = 0;
  int userDefined = 0;
  int notThemselves = 0;
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (lead > 0x9F && lead < 0xE0) continue;
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      if (trail == 0x7F) continue;
      const std::string code = Code(lead, trail);
      const int c = DecodeStrict(code);
      if (c == -1) continue;
      ++characters;
      if (c >= 0xE000 && c <= 0xF8FF) ++userDefined;
      BOOL usedDefault = TRUE;
      const std::string back = EncodeExact(static_cast<char16_t>(c), &usedDefault);
      ASSERT_FALSE(usedDefault) << std::hex << lead << trail;
      ASSERT_EQ(DecodeStrict(back), c) << std::hex << lead << trail;
      if (back != code) {
        ++notThemselves;
        EXPECT_TRUE(IsInDuplicatedRows(lead)) << std::hex << lead << trail;
      }
    }
  }
  // 6 879 of JIS X 0208, 83 of NEC row 13, 374 of the NEC-selected IBM extensions, 388 of the
  // IBM extensions, 1 880 user-defined.
  EXPECT_EQ(characters, 9604);
  EXPECT_EQ(userDefined, 1880);
  EXPECT_EQ(notThemselves, 398);
}

TEST(Cp932Table, EveryUnitWithACodeDecodesToItself) {
  int withCode = 0;
  for (int u = 0; u < 0x10000; ++u) {
    if (u >= 0xD800 && u <= 0xDFFF) continue;
    BOOL usedDefault = FALSE;
    const std::string code = EncodeExact(static_cast<char16_t>(u), &usedDefault);
    if (usedDefault) {
      EXPECT_EQ(code, "?");
      continue;
    }
    ++withCode;
    ASSERT_EQ(DecodeStrict(code), u) << std::hex << u;
  }
  // The distinct double-byte characters and the 196 single bytes.
  EXPECT_EQ(withCode, 9604 - 398 + 196);
}

TEST(Cp932Table, BestFitMappingsGoToAnotherCharacter) {
  int bestFits = 0;
  for (int u = 0; u < 0x10000; ++u) {
    if (u >= 0xD800 && u <= 0xDFFF) continue;
    const char16_t unit = static_cast<char16_t>(u);
    char bytes[4];
    BOOL usedDefault = FALSE;
    const int n = WideCharToMultiByte(CP_ACP, 0, &unit, 1, bytes, 4, nullptr, &usedDefault);
    if (usedDefault) continue;
    const int back = DecodeStrict(std::string(bytes, n));
    ASSERT_NE(back, -1) << std::hex << u;
    if (back != u) ++bestFits;
  }
  EXPECT_GT(bestFits, 0);
}

}  // namespace
}  // namespace platform
