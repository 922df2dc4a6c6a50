// GUV_ShowStatus and the notice's life on the UI thread. The texts are compared and put back as
// the status control holds them (UTF-16), so that a notice's end restores the exact line.
#include "core/status_notice.h"

#include <string>

#include "core/ansi_text.h"
#include "core/process_values.h"
#include "core/status_field.h"
#include "guvkit.h"
#include "platform/window/window.h"

namespace {

std::u16string Covered;  // what the notice showing covers
std::u16string Shown;    // the notice as the line shows it
bool NoticeShowing = false;

std::u16string StatusLine() {
  platform::WCHAR text[kTextUnits] = {};
  platform::GetWindowText(StatusControl, text, kTextUnits);
  return text;
}

}  // namespace

void GUV_ShowStatus(const char* text, int ms) {
  platform::SendMessage(MainWindowHandle, kShowStatusNoticeMessage,
                        static_cast<platform::WPARAM>(ms),
                        reinterpret_cast<platform::LPARAM>(text ? text : ""));
}

void ShowStatusNotice(platform::HWND mainWindow, const char* text, int ms) {
  const std::u16string before = StatusLine();
  if (!NoticeShowing || before != Shown) Covered = before;
  SetStatusText(text);
  Shown = StatusLine();
  NoticeShowing = true;
  if (ms > 0) {
    platform::SetTimer(mainWindow, kStatusNoticeTimer, static_cast<platform::UINT>(ms), nullptr);
  } else {
    platform::KillTimer(mainWindow, kStatusNoticeTimer);
  }
}

void EndStatusNotice(platform::HWND mainWindow) {
  platform::KillTimer(mainWindow, kStatusNoticeTimer);
  if (!NoticeShowing) return;
  NoticeShowing = false;
  if (StatusLine() == Shown) platform::SetWindowText(StatusControl, Covered.c_str());
}
