// The process-wide values of the runtime core and the run-control words.
#include "runtime/runtime.h"

#include "platform/system/system.h"

int InstanceNo = 0;
platform::HWND MainWindowHandle = nullptr;
platform::HWND StatusControl = nullptr;
int ScreenBitsPerPixel = 0;
double MsPerTick = 0.0;
platform::WCHAR StartDirectory[kDirectoryUnits] = {};
char StartDirectoryAnsi[kDirectoryUnits] = {};
platform::WCHAR LoadDirectory[kDirectoryUnits] = {};
char LoadDirectoryAnsi[kDirectoryUnits] = {};
platform::WCHAR SaveDirectory[kDirectoryUnits] = {};
char SaveDirectoryAnsi[kDirectoryUnits] = {};

platform::HFONT TrueTypeFont = nullptr;
int TrueTypeFontHeight = 16;
int TrueTypeFontWidth = 8;
int guv_tttc = 0xFFFFFF;

// Both ids are atomic because the two threads read each other's: ExecuteRequest, on the worker,
// loads UiThreadId to know whom to wake.
std::atomic<platform::DWORD> UiThreadId{0};
std::atomic<platform::DWORD> WorkerThreadId{0};

namespace {
// An id of 0 means that no thread has been recorded yet, and then the check passes on whatever
// thread asks. Once an id is stored, the thread it names is the one that passes, so a thread rule
// takes effect from that moment on.
bool OnThread(const std::atomic<platform::DWORD>& id) {
  const platform::DWORD thread = id.load();
  return thread == 0 || thread == platform::GetCurrentThreadId();
}
}  // namespace

bool OnUiThread() {
  return OnThread(UiThreadId);
}
bool OnWorkerThread() {
  return OnThread(WorkerThreadId);
}

bool SkipDropInAnimation = false;

std::atomic<int> StartRequested{0};
std::atomic<int> Running{0};
std::atomic<int> StopRequested{0};
std::atomic<int> ExitState{0};
