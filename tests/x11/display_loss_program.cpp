// A user program whose display is taken away: it prints numbered lines into a logging Text
// Window, then writes "printed N" to the file named by $GUVKIT_LOSS_NOTE and waits, so that a
// test can end the X server and look at what reached the log.
#include <cstdio>
#include <cstdlib>

#include "guvkit.h"
#include "textwindow/text_log.h"

namespace {

constexpr int kLines = 500;

}  // namespace

void UserSetup() {
  GUV_OpenTextWindow(0, 20, 20, -1, -1);
  StartLog(0);
  for (int i = 0; i < kLines; ++i) GUV_Printf("line %d\n", i);
  if (std::FILE* note = std::fopen(std::getenv("GUVKIT_LOSS_NOTE"), "w")) {
    std::fprintf(note, "printed %d\n", kLines);
    std::fclose(note);
  }
}

void UserMain() {}
