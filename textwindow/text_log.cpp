// Log files of Text Windows: start, pause, resume, close, and the copy to the clipboard.
#include "textwindow/text_log.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/process_values.h"
#include "core/status_field.h"
#include "guvkit.h"
#include "platform/clipboard/clipboard.h"
#include "platform/dialog/message_box.h"
#include "textwindow/log_text.h"
#include "textwindow/text_window.h"

using namespace platform;

namespace {

// A failed write's notice waits here until the thread lets TextWindowLock go: the status line
// is the UI thread's, which may itself be waiting for the lock.
thread_local std::string failedLogNotice;

std::string LogPath(int index) {
  return textwindow::LogFilePath(StartDirectoryPath, InstanceNo, index);
}

// Opens the log file of Text Window `index` for appending, emptied unless `keep`; null when it
// cannot be opened.
std::unique_ptr<AppendingFile> OpenLogFile(int index, bool keep) {
  return AppendingFile::Open(LogPath(index), keep);
}

void CloseLogFile(TextWindowSlot& slot) {
  slot.logFile.reset();
}

// Reads the whole file into a new clipboard block, terminated; null when memory cannot be had.
HGLOBAL ReadFileIntoBlock(std::FILE* file) {
  std::fseek(file, 0, SEEK_END);
  long size = std::ftell(file);
  std::rewind(file);
  if (size < 0) size = 0;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<std::size_t>(size) + 1);
  if (!block) return nullptr;
  auto* bytes = static_cast<char*>(GlobalLock(block));
  std::size_t got = std::fread(bytes, 1, static_cast<std::size_t>(size), file);
  bytes[got] = 0;
  GlobalUnlock(block);
  return block;
}

}  // namespace

int StartLog(int index) {
  {
    TextWindowGuard guard(TextWindowLock());
    if (!IsOpenTextWindow(index)) return 3;
    TextWindowSlot& slot = TextWindowTable[index];
    if (slot.logState == 1) return 1;
    if (slot.logState == 0) slot.logFile = OpenLogFile(index, false);
    if (slot.logFile) {
      slot.logState = 1;
      return 0;
    }
  }
  MessageBox(nullptr, u"Can't create file for LOG!", u"Error", MB_OK);
  return 2;
}

int StopLog(int index) {
  TextWindowGuard guard(TextWindowLock());
  if (!IsOpenTextWindow(index)) return 2;
  TextWindowSlot& slot = TextWindowTable[index];
  if (slot.logState == 0) return 1;
  slot.logState = 2;
  return 0;
}

void EndLog(TextWindowSlot& slot) {
  UNDER_TEXT_WINDOW_LOCK();
  if (slot.logState == 0) return;
  CloseLogFile(slot);
  slot.logState = 0;
}

void CloseAllLogs() {
  TextWindowGuard guard(TextWindowLock());
  for (TextWindowSlot& slot : TextWindowTable) {
    if (slot.open) EndLog(slot);
  }
}

int CopyLogToClipboard(int index) {
  const char* notice = nullptr;
  int result = 0;
  {
    TextWindowGuard guard(TextWindowLock());
    if (!IsOpenTextWindow(index)) return 4;
    if (!OpenClipboard(nullptr)) return 1;
    TextWindowSlot& slot = TextWindowTable[index];
    // Closing cuts the file's reserve off, so that it holds just the text.
    if (slot.logState != 0) CloseLogFile(slot);
    if (std::FILE* file = std::fopen(LogPath(index).c_str(), "rb")) {
      EmptyClipboard();
      if (HGLOBAL block = ReadFileIntoBlock(file)) {
        SetClipboardData(CF_TEXT, block);
      } else {
        notice = "No enough memory (copy log)";
        result = 3;
      }
      std::fclose(file);
    } else {
      notice = "Can't open LOG file!";
      result = 2;
    }
    CloseClipboard();
    if (slot.logState != 0) {
      slot.logFile = OpenLogFile(index, true);
      if (!slot.logFile) slot.logState = 0;
    }
  }
  // Shown once the log is open again, so that the other thread never meets a closed stream.
  if (notice) GUV_Pause(notice);
  return result;
}

void LogText(int index, const char* text, std::size_t length) {
  UNDER_TEXT_WINDOW_LOCK();
  TextWindowSlot& slot = TextWindowTable[index];
  if (slot.logState != 1) return;
  const int error = textwindow::WriteLogText(*slot.logFile, text, length);
  if (error == 0) return;
  CloseLogFile(slot);
  slot.logState = 0;
  failedLogNotice = "GUVKIT" + std::to_string(InstanceNo) + std::to_string(index) +
                    ".LOG write failed: " + strerrordesc_np(error);
}

void TellFailedLogWrite() {
  if (failedLogNotice.empty()) return;
  SetStatusText(failedLogNotice.c_str());
  failedLogNotice.clear();
}
