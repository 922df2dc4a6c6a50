// A user program for the boxes on a real X server: it opens the Input Box and the Button Box
// and, while it runs, writes what it polls to the file named by $GUVKIT_BOXES_LOG, one line
// for each change: "field I VALUE" and "button I total N", so that a test can read what the
// user's typing and clicking gave the program. With $GUVKIT_BOXES_READ_LINE set it first reads
// a line typed into Text Window 0 and logs it as "line TEXT". With $GUVKIT_BOXES_EVERY_KIND set
// it also opens, at set-up, Text Window 0 with its log started and lines printed into it, and
// an Image Window ("Picture"). With $GUVKIT_BOXES_PACED set it computes 200 ms between two
// looks at its queue, as a long computation does.
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "guvkit.h"
#include "textwindow/text_log.h"

namespace {

constexpr int kFields = 2;
constexpr int kButtons = 4;
constexpr int kLoggedLines = 40;

std::FILE* Log() {
  static std::FILE* file = [] {
    const char* path = std::getenv("GUVKIT_BOXES_LOG");
    std::FILE* opened = path ? std::fopen(path, "w") : nullptr;
    if (opened) std::setvbuf(opened, nullptr, _IOLBF, 0);
    return opened;
  }();
  return file;
}

__attribute__((format(printf, 1, 2))) void Note(const char* format, ...) {
  if (!Log()) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(Log(), format, args);
  va_end(args);
}

}  // namespace

// Every line printed goes to the log; the last one is written only when the log is closed
// (at Exit), since the file is buffered.
void OpenEveryKind() {
  GUV_OpenTextWindow(0, 500, 100, 300, 150);
  StartLog(0);
  for (int i = 0; i < kLoggedLines; ++i) GUV_Printf("line %d\n", i);
  GUV_CreateImage(0, "Picture", 500, 400, 200, 150, 100);
  GUV_ShowImage(0);
}

void UserSetup() {
  GUV_ResizeInputBox(80, 120);
  GUV_OpenInputBox(100, 100, kFields);
  GUV_OpenButtonBox(100, 300, 2, 2);
  if (std::getenv("GUVKIT_BOXES_EVERY_KIND")) OpenEveryKind();
  Note("setup\n");
}

void UserMain() {
  Note("running\n");
  if (std::getenv("GUVKIT_BOXES_READ_LINE")) {
    GUV_OpenTextWindow(0, 500, 100, 300, 150);
    Note("reading\n");
    char line[256];
    GUV_InputText(line);
    Note("line %s\n", line);
  }
  const bool paced = std::getenv("GUVKIT_BOXES_PACED") != nullptr;
  int fields[kFields] = {};
  long totals[kButtons] = {};
  for (;;) {
    for (int i = 0; i < kFields; ++i) {
      const int value = GUV_GetInputBoxInt(i);
      if (value != fields[i]) Note("field %d %d\n", i, fields[i] = value);
    }
    for (int i = 0; i < kButtons; ++i) {
      if (const int presses = GUV_GetButtonBoxPress(i))
        Note("button %d total %ld\n", i, totals[i] += presses);
    }
    if (paced) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    if (GUV_Wait(20)) break;
  }
}
