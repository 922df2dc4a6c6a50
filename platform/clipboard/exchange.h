// The clipboard's side of the exchange with other programs, for display backends that have
// a shared clipboard (the X11 CLIPBOARD selection). Backends reach these through their host
// (platform/backend/host.h), never by name.
//
// When a program of ours closes the clipboard after changing it, the clipboard calls the
// backend's OfferClipboard with the external names of what it holds (formats.h), and the host
// answers other programs' requests with ExportClipboard. When another program takes the
// clipboard the host calls ClipboardTakenElsewhere, or ClipboardOfferedElsewhere when the
// backend knows what that program offers; from then on availability is answered from those
// names (or the backend's ClipboardFormats) without fetching, and reads fetch through the
// backend's FetchClipboard and convert what comes back. An empty offer means the clipboard is
// ours but holds nothing another program can take.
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
// The same, and that program offers the external formats `names`.
void ClipboardOfferedElsewhere(const std::vector<std::string>& names);

}  // namespace platform
