// Log files of Text Windows: start, pause, resume, close, and the copy to the clipboard.
#include "textwindow/text_log.h"

#include <cstdio>
#include <string>

#include "core/process_values.h"
#include "guvkit.h"
#include "platform/clipboard/clipboard.h"
#include "platform/dialog/message_box.h"
#include "platform/system/file_replace.h"
#include "textwindow/log_text.h"
#include "textwindow/text_window.h"

using namespace platform;

namespace {

// Opens the log file of Text Window `index` with a stdio mode; null when it cannot be opened.
std::FILE* OpenLogFile(int index, const char* mode) {
  platform::IgnoreFileSizeSignal();
  return std::fopen(textwindow::LogFilePath(StartDirectoryPath, InstanceNo, index).c_str(), mode);
}

void CloseLogFile(TextWindowSlot& slot) {
  std::fclose(slot.logFile);
  slot.logFile = nullptr;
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
    if (slot.logState == 0) slot.logFile = OpenLogFile(index, "wb");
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
    // Closing flushes everything written so far into the file.
    if (slot.logState != 0) CloseLogFile(slot);
    if (std::FILE* file = OpenLogFile(index, "rb")) {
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
      slot.logFile = OpenLogFile(index, "ab");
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
  if (slot.logState == 1) textwindow::WriteLogText(slot.logFile, text, length);
}
