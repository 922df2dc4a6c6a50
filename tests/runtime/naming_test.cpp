// Names the runtime forms: the Main Window class per instance and the start-up directory.
#include <gtest/gtest.h>

#include <string>

#include "runtime/directories.h"
#include "runtime/instance.h"

namespace {

TEST(InstanceNameTest, FormatsTheClassName) {
  platform::WCHAR name[kMainClassNameUnits];
  FormatMainClassName(0, name);
  EXPECT_EQ(std::u16string(name), u"guvkit_mw0");
  FormatMainClassName(9, name);
  EXPECT_EQ(std::u16string(name), u"guvkit_mw9");
  EXPECT_EQ(name[kMainClassNameUnits - 1], 0);  // instance 9 fills the buffer exactly
}

struct SeparatorCase {
  std::u16string path;
  std::u16string expected;
};

void PrintTo(const SeparatorCase& c, std::ostream* os) {
  *os << c.path.size() << " units";
}

class SeparatorTest : public testing::TestWithParam<SeparatorCase> {};

TEST_P(SeparatorTest, EndsInOneSlash) {
  char16_t buffer[260] = {};
  GetParam().path.copy(buffer, GetParam().path.size());
  EndWithSeparator(buffer, 260);
  EXPECT_EQ(std::u16string(buffer), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SeparatorTest,
                         testing::Values(SeparatorCase{u"/home/user", u"/home/user/"},
                                         SeparatorCase{u"/", u"/"},
                                         SeparatorCase{u"/tmp/", u"/tmp/"}, SeparatorCase{u"", u""},
                                         SeparatorCase{u"/" + std::u16string(257, u'x'),
                                                       u"/" + std::u16string(257, u'x') + u"/"},
                                         SeparatorCase{u"/" + std::u16string(258, u'x'), u""}));

}  // namespace
