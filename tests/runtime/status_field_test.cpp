// The status line's field: where the text starts and where it is cut.
#include <gtest/gtest.h>

#include <string>

#include "core/status_field.h"

namespace {

struct StatusCase {
  std::string text;
  int column;         // where the text starts
  std::string shown;  // what follows the blanks
};

void PrintTo(const StatusCase& c, std::ostream* os) {
  *os << c.text.size() << " bytes";
}

class StatusFieldTest : public testing::TestWithParam<StatusCase> {};

TEST_P(StatusFieldTest, CentresAndCuts) {
  const StatusCase& c = GetParam();
  char field[kStatusFieldBytes];
  FormatStatusField(c.text.c_str(), field);
  const std::string result(field);
  EXPECT_EQ(result, std::string(c.column, ' ') + c.shown);
}

const std::string k40(40, 'a');
const std::string k70 = std::string(35, 'b') + std::string(35, 'c');
// 62 bytes and a double-byte character (Japanese "a", 0x82 0xA0) that would end at column 63.
const std::string kSplit = std::string(62, 'd') + "\x82\xa0";
const std::string kWhole = std::string(61, 'e') + "\x82\xa0";

INSTANTIATE_TEST_SUITE_P(Cases, StatusFieldTest,
                         testing::Values(StatusCase{"Ready", 16, "Ready"}, StatusCase{"", 18, ""},
                                         StatusCase{"32-bit color", 12, "32-bit color"},
                                         StatusCase{"abcdefg", 15, "abcdefg"},
                                         StatusCase{k40, 0, k40},
                                         StatusCase{std::string(36, 'x'), 0, std::string(36, 'x')},
                                         StatusCase{std::string(34, 'x'), 1, std::string(34, 'x')},
                                         StatusCase{k70, 0, k70.substr(0, 63)},
                                         StatusCase{kSplit, 0, std::string(62, 'd')},
                                         StatusCase{kWhole, 0, kWhole}));

}  // namespace
