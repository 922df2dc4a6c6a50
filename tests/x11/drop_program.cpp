// A user program for drops from other programs on a real X server: beside the Main Window it
// opens "Takes files", which accepts dropped files, and "Refuses files", which does not. Each
// WM_DROPFILES is written to the file named by $GUVKIT_DROP_LOG as "TITLE x y PATH|PATH...",
// the point in the receiver's client coordinates.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "guvkit.h"
#include "platform/dragdrop/dragdrop.h"
#include "platform/text/codepage.h"
#include "platform/window/window.h"

using namespace platform;

namespace {

std::string Title(HWND hwnd) {
  WCHAR title[64] = {};
  GetWindowText(hwnd, title, 64);
  return Utf16ToUtf8(title);
}

void Note(HWND hwnd, HDROP drop) {
  POINT point{};
  DragQueryPoint(drop, &point);
  std::string line = Title(hwnd) + " " + std::to_string(point.x) + " " + std::to_string(point.y);
  const UINT files = DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < files; ++i) {
    WCHAR path[260] = {};
    DragQueryFile(drop, i, path, 260);
    line += (i == 0 ? " " : "|") + Utf16ToUtf8(path);
  }
  if (std::FILE* log = std::fopen(std::getenv("GUVKIT_DROP_LOG"), "a")) {
    std::fprintf(log, "%s\n", line.c_str());
    std::fclose(log);
  }
}

LRESULT DropWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg != WM_DROPFILES) return DefWindowProc(hwnd, msg, wParam, lParam);
  const HDROP drop = reinterpret_cast<HDROP>(wParam);
  Note(hwnd, drop);
  DragFinish(drop);
  return 0;
}

HWND OpenWindow(const WCHAR* title, int x) {
  return CreateWindowEx(0, u"guvkit_drop_test", title, WS_VISIBLE | WS_CAPTION | WS_SYSMENU, x, 100,
                        300, 200, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace

void UserSetup() {
  WNDCLASSEX wc;
  wc.lpfnWndProc = DropWindowProc;
  wc.hCursor = IDC_ARROW;
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = u"guvkit_drop_test";
  RegisterClassEx(&wc);
  DragAcceptFiles(OpenWindow(u"Takes files", 100), TRUE);
  OpenWindow(u"Refuses files", 500);
}

void UserMain() {}
