// A user program for the open dialog on a real X server: each Start shows the dialog in the
// folder $GUVKIT_DIALOG_FOLDER and writes "chose PATH" or "cancelled" to $GUVKIT_DIALOG_LOG.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "guvkit.h"
#include "platform/dialog/file_dialog.h"
#include "platform/text/codepage.h"

void UserSetup() {
  if (std::FILE* log = std::fopen(std::getenv("GUVKIT_DIALOG_LOG"), "a")) {
    std::fputs("setup\n", log);
    std::fclose(log);
  }
}

void UserMain() {
  const std::u16string folder = platform::Utf8ToUtf16(std::getenv("GUVKIT_DIALOG_FOLDER"));
  platform::WCHAR file[260] = {};
  platform::OPENFILENAME ofn;
  ofn.lpstrFilter = u"All Files (*.*)\0*.*\0";
  ofn.lpstrFile = file;
  ofn.nMaxFile = 260;
  ofn.lpstrInitialDir = folder.c_str();
  ofn.lpstrTitle = u"Open a file";
  ofn.Flags = platform::OFN_FILEMUSTEXIST;
  const bool chosen = platform::GetOpenFileName(&ofn);
  if (std::FILE* log = std::fopen(std::getenv("GUVKIT_DIALOG_LOG"), "a")) {
    std::fprintf(log, "%s\n",
                 chosen ? ("chose " + platform::Utf16ToUtf8(file)).c_str() : "cancelled");
    std::fclose(log);
  }
}
