// The I/O error handler and the display name it reports.
#include "platform/backend/x11/server_loss.h"

#include <errno.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/system/appending_file.h"

namespace platform::x11 {
namespace {

// Copied when the handler is installed: at the time of the error Xlib's own copy may be in use.
char lostDisplayName[256];

int EndProgram(Display*) {
  std::fprintf(stderr, "%s: the connection to the X server of display %s was lost; ending.\n",
               program_invocation_short_name, lostDisplayName);
  std::fflush(nullptr);
  CutAppendingReserves();
  std::_Exit(kDisplayLostExitCode);
}

}  // namespace

void EndProgramWhenDisplayIsLost(Display* display) {
  std::snprintf(lostDisplayName, sizeof lostDisplayName, "%s", DisplayString(display));
  XSetIOErrorHandler(EndProgram);
}

}  // namespace platform::x11
