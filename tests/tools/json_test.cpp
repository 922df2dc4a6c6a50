// The state's JSON: compact text, dotted paths, what expect-state compares.
#include <gtest/gtest.h>

#include "tools/script/json.h"

namespace {

// Both tests read this one object. The keys are set in the order in which Text() must write them,
// so moving a line here breaks the first test.
Json Sample() {
  Json state = Json::EmptyObject();
  state.Set("running", 1);
  state.Set("status", "32-bit color");
  state.Set("pitch", 9.9383);
  state.Set("aa", true);
  // A default-constructed Json is null; the key still exists, so Find returns a value whose plain
  // text is "null".
  state.Set("inputBox", Json());
  Json images = Json::EmptyArray();
  Json image = Json::EmptyObject();
  image.Set("width", 1600);
  image.Set("rect", Json(Json::Array{0, 232, 1608, 863}));
  images.Push(std::move(image));
  state.Set("images", std::move(images));
  state.Set("quote", "a\"b\\c\nd\x01");
  return state;
}

TEST(JsonTest, WritesCompactTextInKeyOrder) {
  EXPECT_EQ(Sample().Text(),
            R"({"running":1,"status":"32-bit color","pitch":9.9383,"aa":true,"inputBox":null,)"
            R"("images":[{"width":1600,"rect":[0,232,1608,863]}],"quote":"a\"b\\c\nd\u0001"})");
}

struct PathCase {
  const char* path;
  const char* plain;  // null: absent
};

// GoogleTest calls this to show a case, so a failure names the path.
void PrintTo(const PathCase& c, std::ostream* os) {
  *os << c.path;
}

class JsonPathTest : public testing::TestWithParam<PathCase> {};

TEST_P(JsonPathTest, FindsByDottedPath) {
  const Json state = Sample();
  const Json* found = state.Find(GetParam().path);
  if (GetParam().plain == nullptr) {
    EXPECT_EQ(found, nullptr);
  } else {
    // A missing value has to end the test here, since the next line dereferences the pointer.
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Plain(), GetParam().plain);
  }
}

// "images.0.rect.3" goes through key, index, key and index to 863. The absent cases are an index
// past the end, one that is no number, a negative one, a step into a text, an unknown key and an
// empty last part.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonPathTest,
    testing::Values(PathCase{"running", "1"}, PathCase{"status", "32-bit color"},
                    PathCase{"pitch", "9.9383"}, PathCase{"aa", "true"},
                    PathCase{"inputBox", "null"}, PathCase{"images.0.width", "1600"},
                    PathCase{"images.0.rect", "[0,232,1608,863]"},
                    PathCase{"images.0.rect.3", "863"}, PathCase{"images.1", nullptr},
                    PathCase{"images.x", nullptr}, PathCase{"images.-1", nullptr},
                    PathCase{"status.0", nullptr}, PathCase{"nothing", nullptr},
                    PathCase{"images.0.", nullptr}));

}  // namespace
