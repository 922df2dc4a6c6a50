// Registration of the framework's window classes: arrow cursor, no icon, no class menu, no
// extra bytes; the background is the button face or the stock black brush.
#include "runtime/window_classes.h"

#include "core/installed_subsystems.h"
#include "platform/gdi/gdi.h"
#include "platform/window/window.h"
#include "runtime/main_window.h"

namespace {

platform::HBRUSH ButtonFace() {
  return reinterpret_cast<platform::HBRUSH>(
      static_cast<std::intptr_t>(platform::COLOR_BTNFACE + 1));
}

platform::HBRUSH Black() {
  return static_cast<platform::HBRUSH>(platform::GetStockObject(platform::BLACK_BRUSH));
}

bool Register(const platform::WCHAR* name, platform::WNDPROC procedure, platform::UINT style,
              platform::HBRUSH background) {
  platform::WNDCLASSEX wc{};
  wc.style = style;
  wc.lpfnWndProc = procedure;
  wc.hCursor = platform::LoadCursor(nullptr, platform::IDC_ARROW);
  wc.hbrBackground = background;
  wc.lpszClassName = name;
  return platform::RegisterClassEx(&wc) != 0;
}

}  // namespace

bool RegisterFrameworkClasses(const platform::WCHAR* mainClassName) {
  if (!Register(mainClassName, MainWindowProc, platform::CS_CLASSDC, ButtonFace())) return false;
  for (const SubsystemRecord* record : InstalledSubsystems()) {
    for (const WindowClassEntry& c : record->windowClasses) {
      const bool black = c.background == ClassBackground::kBlack;
      if (!Register(c.name, c.procedure, c.style, black ? Black() : ButtonFace())) return false;
    }
  }
  return true;
}
