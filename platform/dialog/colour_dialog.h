// ChooseColor: a modal chooser of one colour, drawn with the system controls: 48 basic colours
// and the caller's 16 custom colours as swatches, red, green and blue fields, a swatch of the
// colour they make, "Add to Custom Colors", OK and Cancel.
#pragma once

#include "platform/controls/controls.h"
#include "platform/types.h"

namespace platform {

constexpr DWORD CC_RGBINIT = 0x00000001;   // start from rgbResult (else black)
constexpr DWORD CC_FULLOPEN = 0x00000002;  // accepted; the dialog always shows every part

struct CHOOSECOLOR {
  DWORD lStructSize = sizeof(CHOOSECOLOR);
  HWND hwndOwner = nullptr;  // disabled while the dialog runs
  COLORREF rgbResult = 0;    // in with CC_RGBINIT, out after OK; unchanged after Cancel
  // 16 entries the caller keeps; "Add to Custom Colors" writes the one chosen last.
  COLORREF* lpCustColors = nullptr;
  DWORD Flags = 0;
};

// TRUE after OK (rgbResult holds the colour), FALSE after Cancel, Esc or the close box, or
// when lpCustColors is null.
BOOL ChooseColor(CHOOSECOLOR* cc);

inline constexpr char16_t kColourDialogClass[] = u"ColourDialog";
constexpr int kColourRedId = 706;
constexpr int kColourGreenId = 707;
constexpr int kColourBlueId = 708;
constexpr int kColourAddCustomId = 712;

}  // namespace platform
