// Command mode: "Cmd>", one line, one of five commands.
#include "textwindow/command_mode.h"

#include "core/process_values.h"
#include "guvkit.h"
#include "imaging/pixels.h"
#include "platform/system/system.h"
#include "platform/window/window.h"
#include "textwindow/command_words.h"
#include "textwindow/text_window.h"

using namespace platform;

namespace {

void PrintColours() {
  // Splits the colour as 0x00RRGGBB: 0xFF8000 prints 255, 128 and 0.
  GUV_Printf("Red  :%3d\n", (DrawColor >> 16) & 0xFF);
  GUV_Printf("Green:%3d\n", (DrawColor >> 8) & 0xFF);
  GUV_Printf("Blue :%3d\n", DrawColor & 0xFF);
  GUV_Printf("guv_tttc=%06x\n", guv_tttc);
  GUV_Printf("guv_tc=%06x\n", guv_tc);
}

}  // namespace

int RunCommandMode() {
  GUV_Printf("Cmd>");
  // Room for the longest line GUV_InputText returns, 255 bytes and the terminator. A cancelled
  // input leaves it empty, which matches no word and ends as an invalid command.
  char line[256];
  GUV_InputText(line);
  switch (textwindow::ParseCommand(line)) {
    case textwindow::Command::kExit:
      PostMessage(MainWindowHandle, WM_KEYDOWN, VK_ESCAPE, 0);
      Sleep(1);
      return 0;
    case textwindow::Command::kStart:
      // Posted, not sent: 0 tells the caller that the word was recognised, not that the window has
      // acted on it.
      PostMessage(MainWindowHandle, WM_KEYDOWN, 'S', 0);
      return 0;
    case textwindow::Command::kHelp:
      GUV_Printf("Command list:exit help start ver color\n");
      return 0;
    case textwindow::Command::kVersion:
      PostMessage(TextWindowHandle(CurrentTextWindow), WM_COMMAND, kTextCommandAbout, 0);
      return 0;
    case textwindow::Command::kColour:
      PrintColours();
      return 0;
    case textwindow::Command::kInvalid:
      break;
  }
  // Reached only through kInvalid, since each recognised word returns from its own case; "Exit" or
  // "ver " ends here too.
  GUV_Printf("Invalid command\n");
  return 1;
}
