#include "core/dropped_path.h"

#include "platform/dragdrop/dragdrop.h"

bool DroppedPath(platform::HDROP drop, platform::UINT index, std::u16string* path) {
  const platform::UINT units = platform::DragQueryFile(drop, index, nullptr, 0);
  if (units == 0 || units >= static_cast<platform::UINT>(kDroppedPathUnits)) return false;
  path->assign(units + 1, u'\0');
  platform::DragQueryFile(drop, index, path->data(), units + 1);
  path->resize(units);
  return true;
}
