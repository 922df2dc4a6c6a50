// Test user program: UserMain shows the open file dialog in "/" and puts in the status line
// the path chosen and the filter it was chosen with ("/tmp/none.txt with 2"), or "cancelled".
#include <string>

#include "core/status_field.h"
#include "guvkit.h"
#include "platform/dialog/file_dialog.h"
#include "platform/text/codepage.h"

void UserSetup() {}

void UserMain() {
  platform::WCHAR file[260] = u"*.txt";
  platform::OPENFILENAME ofn;
  ofn.lpstrFilter = u"All Files (*.*)\0*.*\0Text (*.txt)\0*.txt\0";
  ofn.nFilterIndex = 2;
  ofn.lpstrFile = file;
  ofn.nMaxFile = 260;
  ofn.lpstrInitialDir = u"/";
  ofn.lpstrTitle = u"Choose a file";
  ofn.Flags = platform::OFN_PATHMUSTEXIST;
  if (!platform::GetOpenFileName(&ofn)) {
    SetStatusText("cancelled");
    return;
  }
  SetStatusText(
      (platform::Utf16ToUtf8(file) + " with " + std::to_string(ofn.nFilterIndex)).c_str());
}
