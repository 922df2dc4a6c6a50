// MessageBox: a modal notice with a caption, a text, an optional icon and OK (and Cancel), or a
// question answered Yes or No.
#pragma once

#include "platform/controls/controls.h"
#include "platform/types.h"

namespace platform {

constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_ICONERROR = 0x00000010;
constexpr UINT MB_ICONHAND = MB_ICONERROR;
constexpr UINT MB_ICONSTOP = MB_ICONERROR;
constexpr UINT MB_ICONWARNING = 0x00000030;
constexpr UINT MB_ICONINFORMATION = 0x00000040;

// The class of message boxes and dialogs, and the control id of a message box's text.
inline constexpr char16_t kDialogClass[] = u"#32770";
constexpr int kMessageBoxTextId = 0xFFFF;

constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Runs a modal loop on the calling thread until the user answers; returns IDOK or IDCANCEL,
// or IDYES or IDNO for MB_YESNO (Esc and the close box then answer No).
// `owner`, when given, is disabled meanwhile. Other windows of the thread keep working.
int MessageBox(HWND owner, const WCHAR* text, const WCHAR* caption, UINT type);

}  // namespace platform
