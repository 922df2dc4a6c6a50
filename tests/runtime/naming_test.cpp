// Names the runtime forms: the Main Window class per instance.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace
