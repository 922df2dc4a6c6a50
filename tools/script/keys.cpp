// The key table.
#include "tools/script/keys.h"

#include "platform/window/window.h"

namespace {

// Maps key names, and separately single characters, to virtual key codes. LookUpKey tries letters,
// digits and NumPad names by arithmetic before it searches the table, and writes the stroke only
// when a name matches. KeyForCharacter works from ranges alone and returns 0 for a character
// without a key.
struct NamedKey {
  std::string_view name;
  int vk;
  char16_t types;  // 0: nothing
};

constexpr NamedKey kNamedKeys[] = {
    {"Enter", platform::VK_RETURN, u'\r'},
    {"Esc", platform::VK_ESCAPE, 0x1B},
    {"Tab", platform::VK_TAB, u'\t'},
    {"Backspace", platform::VK_BACK, 0x08},
    {"Space", platform::VK_SPACE, u' '},
    {"Up", platform::VK_UP, 0},
    {"Down", platform::VK_DOWN, 0},
    {"Left", platform::VK_LEFT, 0},
    {"Right", platform::VK_RIGHT, 0},
    {"Add", platform::VK_ADD, u'+'},
    {"Subtract", platform::VK_SUBTRACT, u'-'},
};

std::u16string Typed(char16_t c) {
  // Zero has to become an empty string here, as a one-character string would type a NUL.
  return c == 0 ? std::u16string() : std::u16string(1, c);
}

}  // namespace

bool LookUpKey(std::string_view name, bool ctrl, bool shift, KeyStroke* stroke) {
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
    const char16_t letter = static_cast<char16_t>(name[0]);
    stroke->vk = letter;
    // Ctrl wins over Shift: C gives 3 with Ctrl, 'C' with Shift alone and 'c' with neither.
    stroke->text = Typed(ctrl ? letter - u'A' + 1 : shift ? letter : letter - u'A' + u'a');
    return true;
  }
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
    stroke->vk = name[0];
    stroke->text = ctrl ? u"" : Typed(static_cast<char16_t>(name[0]));
    return true;
  }
  if (name.size() == 7 && name.substr(0, 6) == "NumPad" && name[6] >= '0' && name[6] <= '9') {
    // The numeric keypad codes are consecutive, so NumPad7 is VK_NUMPAD0 + 7.
    stroke->vk = platform::VK_NUMPAD0 + (name[6] - '0');
    stroke->text = Typed(static_cast<char16_t>(name[6]));
    return true;
  }
  for (const NamedKey& key : kNamedKeys) {
    if (key.name == name) {
      stroke->vk = key.vk;
      stroke->text = Typed(key.types);
      return true;
    }
  }
  return false;
}

int KeyForCharacter(char16_t c) {
  // Letter keys carry the capital's code, so 'a' and 'A' both give 'A'.
  if (c >= u'a' && c <= u'z') return c - u'a' + 'A';
  if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) return c;
  if (c == u' ') return platform::VK_SPACE;
  return 0;
}
