// Reports that answer the backend's own requests against reports of somebody else's doing.
#include "platform/backend/x11/request_echoes.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::x11 {
namespace {

TEST(RequestEchoes, AReportAnswersItsRequestAndThoseBeforeItAndAnUnaskedOneIsNews) {
  const struct {
    const char* what;
    std::vector<int> asked;
    std::vector<int> seen;
    std::vector<bool> news;
    bool outstanding;  // afterwards
  } cases[] = {
      {"each request answered in turn", {1, 2}, {1, 2}, {false, false}, false},
      {"a late answer to an older request", {1, 2}, {2, 1}, {false, true}, false},
      {"the last answer covers the ones skipped", {1, 2, 3}, {3}, {false}, false},
      {"nothing asked", {}, {5}, {true}, false},
      {"somebody else's place overrules what is outstanding", {1, 2}, {7, 2}, {true, true}, false},
      {"still waiting", {1, 2}, {1}, {false}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RequestEchoes<int> echoes;
    for (int value : c.asked) echoes.Asked(value);
    std::vector<bool> news;
    for (int value : c.seen) news.push_back(echoes.Seen(value));
    EXPECT_EQ(news, c.news);
    EXPECT_EQ(echoes.Outstanding(), c.outstanding);
  }
}

// Requests the server never answers (it refused them) are forgotten after a while, so that
// a report of somebody else's doing is not taken for their answer forever.
TEST(RequestEchoes, UnansweredRequestsDoNotPileUp) {
  RequestEchoes<int> echoes;
  for (int i = 0; i < 100; ++i) echoes.Asked(i);
  EXPECT_TRUE(echoes.Seen(0)) << "the oldest request was forgotten";
  EXPECT_FALSE(echoes.Outstanding());
}

}  // namespace
}  // namespace platform::x11
