// Replacing TrueTypeFont: every change of an attribute, of the size and the font dialog read
// the font's description, delete the font and create the new one from the changed
// description, so that every other field, the face name included, carries over.
#pragma once

#include "platform/gdi/gdi.h"

// The description of TrueTypeFont (all zeros when it is null), and the font deleted.
platform::LOGFONT TakeTrueTypeFont();
// TrueTypeFont becomes a font made from `description` (null when none can be made).
void MakeTrueTypeFont(const platform::LOGFONT& description);
// guv_tttc as the graphics system takes a colour.
platform::COLORREF TrueTypeTextColour();
