// How a field's text is read, and the words for what is turned back or read otherwise: which
// field, what was typed (quoted unless it is a plain number), the range and the value kept or
// used; the status line's form leaves out the reason's detail and cuts a long typed text.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "app/field_reading.h"
#include "app/refusal_words.h"

namespace {

struct ReadingCase {
  std::string text;
  bool is_double;
  double value;
  bool numeric;
  bool plain;
};

TEST(FieldReadingTest, TheNumberATextBeginsWithAndWhetherItIsAllOfIt) {
  const ReadingCase cases[] = {
      {"800", false, 800, true, true},
      {" 800 ", false, 800, true, true},
      {"1200px", false, 1200, true, false},
      {"abc", false, 0, false, false},
      {"", false, 0, false, false},
      {"-5", false, -5, true, true},
      {"99999999999", false, INT_MAX, true, true},
      {"-99999999999", false, INT_MIN, true, true},
      {"9.94", true, 9.94, true, true},
      {"9,94", true, 9, true, false},
      {"9.", true, 9, true, true},
      {".", true, 0, false, false},
      {"1e3", true, 1000, true, true},
  };
  for (const ReadingCase& c : cases) {
    const FieldReading r = c.is_double ? ReadDoubleText(c.text) : ReadIntText(c.text);
    EXPECT_EQ(r.text, c.text);
    EXPECT_DOUBLE_EQ(r.value, c.value) << '"' << c.text << '"';
    EXPECT_EQ(r.numeric, c.numeric) << '"' << c.text << '"';
    EXPECT_EQ(r.plain, c.plain) << '"' << c.text << '"';
  }
}

struct WordsCase {
  Words words;
  std::string line;
  std::string status = {};  // empty: the same as the line
};

TEST(RefusalWordsTest, EachKindOfTurningBackAndReading) {
  const WordsCase cases[] = {
      {TurnedBackWords("Width", ReadIntText("99999"), "200-3308", "", "800"),
       "Width 99999 is outside 200-3308; 800 is kept"},
      {TurnedBackWords("Height", ReadIntText("abc"), "200-4676", "", "480"),
       "Height \"abc\" is not a number in 200-4676; 480 is kept"},
      {TurnedBackWords("Height", ReadIntText(""), "200-4676", "", "480"),
       "Height \"\" is not a number in 200-4676; 480 is kept"},
      {TurnedBackWords("Width", ReadIntText("99999px"), "200-3308", "", "800"),
       "Width \"99999px\" is read as 99999, outside 200-3308; 800 is kept"},
      {TurnedBackWords("Pic_num", ReadIntText("64"), "2-256", "the work image would be big", "2"),
       "Pic_num 64 is refused: the work image would be big; 2 is kept",
       "Pic_num 64 is refused; 2 is kept"},
      {TurnedBackWords("Pic_num", ReadIntText("64x"), "2-256", "too big", "2"),
       "Pic_num \"64x\" is read as 64, refused: too big; 2 is kept",
       "Pic_num \"64x\" is read as 64, refused; 2 is kept"},
      {TurnedBackWords("Pitch", ReadDoubleText("0,5"), "1.0-50.0", "", ValueText(9.9383)),
       "Pitch \"0,5\" is read as 0, outside 1.0-50.0; 9.9383 is kept"},
      {TurnedBackWords("Width", ReadIntText("one thousand two hundred"), "200-3308", "", "800"),
       "Width \"one thousand two hundred\" is not a number in 200-3308; 800 is kept",
       "Width \"one thousand...\" is not a number in 200-3308; 800 is kept"},
      {ReadOtherwiseWords("Pitch", ReadDoubleText("9,94"), "1.0-50.0"),
       "Pitch \"9,94\" is read as 9, within 1.0-50.0; 9 is used"},
      {ReadOtherwiseWords("Width", ReadIntText("1200px"), "200-3308"),
       "Width \"1200px\" is read as 1200, within 200-3308; 1200 is used"},
      {RefusedWords("prn", "the work image would be big"),
       "prn is refused: the work image would be big", "prn is refused"},
  };
  for (const WordsCase& c : cases) {
    EXPECT_EQ(c.words.line, c.line);
    EXPECT_EQ(c.words.status, c.status.empty() ? c.line : c.status);
  }
}

// The status line keeps whole double-byte characters when it cuts what was typed.
TEST(RefusalWordsTest, ALongTypedTextIsCutAtAWholeCharacter) {
  // Eleven ASCII letters and "あ" (0x82 0xA0): the cut at 12 bytes would split it.
  const std::string typed = std::string(11, 'a') + "\x82\xa0" + "bbb";
  const Words words = TurnedBackWords("Width", ReadIntText(typed), "200-3308", "", "800");
  EXPECT_EQ(words.status,
            "Width \"" + std::string(11, 'a') + "...\" is not a number in 200-3308; 800 is kept");
  EXPECT_EQ(words.line, "Width \"" + typed + "\" is not a number in 200-3308; 800 is kept");
}

TEST(RefusalWordsTest, ValuesAreShownAsTheInputBoxShowsThem) {
  EXPECT_EQ(ValueText(9.9383), "9.9383");
  EXPECT_EQ(ValueText(9), "9");
  EXPECT_EQ(ValueText(10.0383000000000004), "10.0383");
  EXPECT_EQ(RangeText(200, 3308), "200-3308");
}

}  // namespace
