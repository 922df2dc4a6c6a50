// The clipboard's exchange with other programs, for display backends that have a shared
// clipboard (the X11 CLIPBOARD selection).
//
// When a program of ours closes the clipboard after changing it, the clipboard calls the
// backend's OfferClipboard with the external names of what it holds; the backend answers
// other programs' requests with ExportClipboard. When another program takes the clipboard the
// backend calls ClipboardTakenElsewhere; from then on reads ask the backend's FetchClipboard
// for the external names and convert what comes back. Text goes out as UTF-8 without a final
// zero under "UTF8_STRING" and "text/plain;charset=utf-8"; an empty offer means the clipboard
// is ours but holds nothing another program can take. Pictures (CF_DIB, CF_BITMAP) stay inside
// the program for now.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

namespace platform {

// The clipboard's data in the external format `name`; false when it holds nothing for it or
// another program owns the clipboard.
bool ExportClipboard(const std::string& name, std::vector<BYTE>* data);
// Another program now owns the clipboard: our data is dropped.
void ClipboardTakenElsewhere();

}  // namespace platform
