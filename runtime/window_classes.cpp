// Registration of the framework's window classes: arrow cursor, no icon, no class menu, no
// extra bytes; the background is the button face or the stock black brush.
#include "runtime/window_classes.h"

#include "platform/gdi/gdi.h"
#include "platform/window/window.h"
#include "runtime/main_window.h"
#include "runtime/subsystem_hooks.h"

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
  using platform::CS_CLASSDC, platform::CS_DBLCLKS, platform::CS_OWNDC;
  return Register(mainClassName, MainWindowProc, CS_CLASSDC, ButtonFace()) &&
         Register(u"guv_iw", ImageWindowProcedure(), CS_OWNDC, Black()) &&
         Register(u"guv_twi", TextWindowProcedure(), CS_OWNDC, Black()) &&
         Register(u"guv_ib", InputBoxProcedure(), CS_OWNDC | CS_DBLCLKS, ButtonFace()) &&
         Register(u"guv_bb", ButtonBoxProcedure(), CS_OWNDC | CS_DBLCLKS, ButtonFace());
}
