// The start-up wait polls what the window layer shows and the runtime's rest counter; the
// final settle is the one every script used to begin with.
#include "tools/script/program_up.h"

#include <chrono>
#include <thread>

#include "core/worker_rests.h"
#include "platform/window/inspect.h"
#include "tools/script/program.h"
#include "tools/script/settle.h"
#include "tools/script/windows.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPollInterval = std::chrono::microseconds(200);

// How far the start-up has come, in its order.
enum class Stage {
  kNoWindow,      // neither the Main Window nor a message box exists yet
  kMainHidden,    // the Main Window exists but is not shown
  kWorkerBusy,    // the worker has not rested yet: UserSetup still runs
  kWorkerRested,  // only the settle is left
  kUp,            // ended, or a message box is in front
};

Stage Look() {
  if (ProgramEnded()) return Stage::kUp;
  platform::inspect::MessageBoxInfo box;
  if (platform::inspect::FrontMessageBox(&box)) return Stage::kUp;
  platform::inspect::WindowInfo main;
  if (FindMainWindow(&main) == nullptr) return Stage::kNoWindow;
  if (!main.visible) return Stage::kMainHidden;
  if (WorkerRestCount() == 0) return Stage::kWorkerBusy;
  return Stage::kWorkerRested;
}

const char* Missing(Stage stage) {
  switch (stage) {
    case Stage::kNoWindow:
      return "neither the Main Window nor a message box appeared";
    case Stage::kMainHidden:
      return "the Main Window was not shown";
    case Stage::kWorkerBusy:
      return "the worker never came to rest (UserSetup still runs)";
    default:
      return "the program did not settle after its start-up";
  }
}

}  // namespace

bool WaitForProgramUp(int timeoutMs, std::string* missing) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  Stage stage = Look();
  while (stage < Stage::kWorkerRested && Clock::now() < deadline) {
    std::this_thread::sleep_for(kPollInterval);
    stage = Look();
  }
  if (stage == Stage::kUp) return true;
  if (stage == Stage::kWorkerRested) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left > 0 && Settle(static_cast<int>(left))) return true;
  }
  *missing = Missing(stage);
  return false;
}
