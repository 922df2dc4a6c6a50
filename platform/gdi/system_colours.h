// The system colours: the values behind the COLOR_* indices that window classes, controls
// and the window layer's GetSysColor use.
#pragma once

#include "platform/types.h"

namespace platform {

// The colour of a system colour index (COLOR_BTNFACE 15 and the other documented indices);
// black for an unknown index.
COLORREF SystemColour(int index);
// A stock solid brush of that colour, never deleted (GetSysColorBrush).
HBRUSH SystemColourBrush(int index);

}  // namespace platform
