// The process-wide values.
#include "core/process_values.h"

#include "platform/system/system.h"

int InstanceNo = 0;
platform::HWND MainWindowHandle = nullptr;
platform::HWND StatusControl = nullptr;
int ScreenBitsPerPixel = 0;
double MsPerTick = 0.0;
std::string StartDirectoryPath;
std::string LoadDirectoryPath;
std::string SaveDirectoryPath;
// Zero-filled like the five arrays below, so each shown form reads as an empty string until it is
// written.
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

std::atomic<platform::DWORD> UiThreadId{0};
std::atomic<platform::DWORD> WorkerThreadId{0};

namespace {
bool OnThread(const std::atomic<platform::DWORD>& id) {
  // Loaded once, so both comparisons judge the same id even when another thread stores one in
  // between. While both ids are 0, OnUiThread and OnWorkerThread are both true on the same thread.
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
