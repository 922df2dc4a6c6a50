// GuvkitMain: the program's start-up in its fixed order, the UI thread's message loop and the
// shutdown. The Main Window's creation starts the worker thread (main_window.cpp).
#include "core/clock.h"
#include "core/process_values.h"
#include "core/status_field.h"
#include "platform/dialog/message_box.h"
#include "platform/dragdrop/dragdrop.h"
#include "platform/gdi/gdi.h"
#include "platform/menu/menu.h"
#include "platform/system/system.h"
#include "platform/window/window.h"
#include "runtime/directories.h"
#include "runtime/guvkit_main.h"
#include "runtime/instance.h"
#include "runtime/main_window.h"
#include "runtime/subsystem_calls.h"
#include "runtime/window_classes.h"

namespace {

constexpr int kExitNormal = 0;
constexpr int kExitRefused = 1;

void CreateTrueTypeFont() {
  TrueTypeFont = platform::CreateFont(
      TrueTypeFontHeight, TrueTypeFontWidth, 0, 0, platform::FW_DONTCARE, platform::FALSE,
      platform::FALSE, platform::FALSE, platform::DEFAULT_CHARSET, platform::OUT_TT_ONLY_PRECIS,
      platform::CLIP_DEFAULT_PRECIS, platform::DEFAULT_QUALITY, 0, u"ＭＳ ゴシック");
  guv_tttc = 0xFFFFFF;
  // The bitmap-font text position (imaging) would be set to 0 here; it has none yet.
}

void RunMessageLoop() {
  platform::MSG msg;
  while (platform::GetMessage(&msg, nullptr, 0, 0) > 0) {
    platform::TranslateMessage(&msg);
    platform::DispatchMessage(&msg);
  }
}

}  // namespace

int GuvkitMain() {
  UiThreadId = platform::GetCurrentThreadId();
  const int instance = FindFreeInstanceNumber();
  if (instance < 0) {
    platform::MessageBox(nullptr, u"Over instance limit!", u"GUVKIT", platform::MB_OK);
    return kExitRefused;
  }
  InstanceNo = instance;
  // The platform's image codecs need no start-up (the desktop started its imaging library
  // here).
  StartMillisecondClock();
  ResetSubsystems();
  ReadStartDirectories();
  platform::WCHAR className[kMainClassNameUnits];
  FormatMainClassName(InstanceNo, className);
  if (!RegisterFrameworkClasses(className)) return kExitRefused;
  platform::HMENU menuBar = CreateMainMenuBar();
  // The creation handling sets MainWindowHandle before it starts the worker.
  platform::HWND mainWindow = CreateMainWindow(className, menuBar);
  ShowScreenDepthStatus();
  platform::DragAcceptFiles(mainWindow, platform::TRUE);
  platform::UpdateWindow(mainWindow);
  CreateTrueTypeFont();
  RunMessageLoop();
  platform::DeleteObject(TrueTypeFont);
  platform::DestroyMenu(menuBar);
  return kExitNormal;
}
