// Text shown in the ANSI code page: what CP932 has stays its own bytes, what it lacks takes
// its closest form.
#include "platform/text/closest_form.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// `shown` holds CP932 bytes, not UTF-8. `name` becomes part of the test's name.
struct ClosestCase {
  const char* name;
  std::u16string text;
  std::string shown;
};

// Failure messages then give the case's name instead of a dump of the struct's bytes.
std::ostream& operator<<(std::ostream& os, const ClosestCase& c) {
  return os << c.name;
}

const ClosestCase kClosestCases[] = {
    {"ascii", u"pair.png", "pair.png"},
    {"japanese_keeps_its_bytes", u"画像", "\x89\xE6\x91\x9C"},
    {"cp932_signs_stay", u"×÷", "\x81\x7E\x81\x80"},
    {"accented_letters_lose_their_marks", u"café été résultat", "cafe ete resultat"},
    {"ligatures_and_sharp_s_spelt_out", u"Æsir Straße œuvre", "AEsir Strasse oeuvre"},
    {"latin_extended_a", u"Łódź Čapek", "Lodz Capek"},
    {"no_closest_form", u"\u0E01\U0001F600x", "??x"},
    {"lone_surrogate",
     std::u16string(u"a\xD800"
                    u"b"),
     "a?b"},
};

class Closest : public testing::TestWithParam<ClosestCase> {};

TEST_P(Closest, ShowsWhatTheCodePageCan) {
  EXPECT_EQ(Utf16ToAnsiClosest(GetParam().text), GetParam().shown);
}

// The suffix may hold only letters, digits and underscores and must be unique, so new cases need
// such names.
INSTANTIATE_TEST_SUITE_P(Cases, Closest, testing::ValuesIn(kClosestCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
