// Finding a free instance number. A number is free when no top-level window of its Main
// Window class exists, in this process or another; numbers of ended instances are reused.
#include "runtime/instance.h"

#include "platform/window/window.h"

void FormatMainClassName(int instance, platform::WCHAR (&name)[kMainClassNameUnits]) {
  constexpr char16_t kPrefix[] = u"guvkit_mw";
  int i = 0;
  for (; kPrefix[i] != 0; ++i) name[i] = kPrefix[i];
  name[i++] = static_cast<platform::WCHAR>(u'0' + instance);
  name[i] = 0;
}

int FindFreeInstanceNumber() {
  for (int n = 0; n < kMaxInstances; ++n) {
    platform::WCHAR name[kMainClassNameUnits];
    FormatMainClassName(n, name);
    if (platform::FindWindow(name, nullptr) == nullptr) return n;
  }
  return -1;
}
