// Rows added one by one take room for the whole picture at most, however its width and height
// fall against the doubling: a buffer that doubled past the largest picture would ask for twice
// it at once.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/codec/growing_rows.h"

namespace {

TEST(AddRow, GrowsToTheWholePictureAndNoFurther) {
  struct Case {
    std::size_t width, height;
  };
  for (const Case c : {Case{1, 1}, Case{1, 5}, Case{3, 7}, Case{640, 480}, Case{4097, 3}}) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    const std::size_t whole = c.width * c.height;
    std::vector<std::uint32_t> rows;
    for (std::size_t y = 0; y < c.height; ++y) {
      std::uint32_t* row = platform::codec::AddRow(rows, c.width, whole);
      ASSERT_EQ(row, rows.data() + y * c.width) << "the new row is the last";
      ASSERT_LE(rows.capacity(), whole);
    }
    EXPECT_EQ(rows.size(), whole);
  }
}

}  // namespace
