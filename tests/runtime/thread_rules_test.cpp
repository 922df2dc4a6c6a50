// The framework's threading rules stop a thread that breaks them, where it breaks them (in the
// builds that check them), instead of leaving the race for a ThreadSanitizer run to find.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/process_values.h"
#include "imagewindow/image_slots.h"
#include "platform/system/system.h"
#include "platform/system/thread_rules.h"
#include "runtime/request_channel.h"
#include "textwindow/text_window.h"

// Only builds with the checks have rules that stop a thread, so only they list these tests.
#if defined(GUVKIT_THREAD_CHECKS)
namespace {

// An id no thread of the test has: the rule's owner thread is some other thread.
platform::DWORD SomeOtherThread() {
  return platform::GetCurrentThreadId() + 1000;
}

struct BrokenRuleCase {
  const char* name;
  void (*breakRule)();
  const char* rule;
};
void PrintTo(const BrokenRuleCase& c, std::ostream* out) {
  *out << c.name;
}

const BrokenRuleCase kBrokenRules[] = {
    {"RequestPostedOffTheUiThread",
     [] {
       UiThreadId = SomeOtherThread();
       AskShowImage(0);
     },
     "only the UI thread posts requests"},
    {"RequestCarriedOutOffTheWorker",
     [] {
       WorkerThreadId = SomeOtherThread();
       ExecuteRequest();
     },
     "requests are carried out on the worker"},
    {"TextWindowSlotReadWithoutItsLock", [] { IsOpenTextWindow(0); },
     "Text Window slots are used under TextWindowLock()"},
    {"ImageSlotUseReadOffTheWorkerWithoutItsLock",
     [] {
       WorkerThreadId = SomeOtherThread();
       SlotInUse(0);
     },
     "reads inUse under ImageSlotUseLock()"},
};

class BrokenRule : public testing::TestWithParam<BrokenRuleCase> {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_P(BrokenRule, StopsTheThreadThatBreaksIt) {
  EXPECT_DEATH(GetParam().breakRule(), GetParam().rule);
}

INSTANTIATE_TEST_SUITE_P(Rules, BrokenRule, testing::ValuesIn(kBrokenRules),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
#endif
