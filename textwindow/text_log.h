// The log file of a Text Window: what is printed and typed in it, kept in
// "%sGUVKIT%d%d.LOG" of the start-up directory.
#pragma once

#include <cstddef>

// 3 out of range or not open; 1 already logging; 2 file cannot be created; else 0.
int StartLog(int index);
// 2 out of range or not open; 1 no log; else 0 (paused, the file stays open).
int StopLog(int index);
struct TextWindowSlot;

// Ends the slot's log: a logging or paused file is closed and the state goes back to no log.
// Call under TextWindowLock().
void EndLog(TextWindowSlot& slot);
// Closes every open log file (at Exit).
void CloseAllLogs();
// Puts the whole log file on the clipboard as CF_TEXT. 4 out of range or not open; 1 the
// clipboard cannot be opened; 2 the file cannot be opened; 3 no memory; else 0.
int CopyLogToClipboard(int index);

// Writes printed or entered text to Text Window `index`'s log when it is logging. Call under
// TextWindowLock(). A write that fails closes the log (no log again) and leaves a notice for
// TellFailedLogWrite.
void LogText(int index, const char* text, std::size_t length);
// Shows the calling thread's notice of a failed log write in the status line, once. Call
// without TextWindowLock(), after the LogText calls.
void TellFailedLogWrite();
