// Turning an item's text into its script label.
#include "tools/script/menus.h"

#include "platform/text/codepage.h"

// Cuts the text at its first tab, removes four-character "(&X)" groups, then drops each single '&'
// and turns "&&" into '&', so "Save(&S)...\tCtrl+S" becomes "Save...".
std::string MenuItemLabel(const std::u16string& text) {
  std::u16string label = text.substr(0, text.find(u'\t'));
  for (std::size_t at = label.find(u"(&"); at != std::u16string::npos; at = label.find(u"(&", at)) {
    if (at + 3 < label.size() && label[at + 3] == u')') {
      label.erase(at, 4);
    } else {
      // Steps past a "(&" that stays, or the next find would return it forever.
      at += 2;
    }
  }
  std::u16string plain;
  for (std::size_t i = 0; i < label.size(); ++i) {
    if (label[i] == u'&' && i + 1 < label.size() && label[i + 1] == u'&') {
      plain.push_back(u'&');
      ++i;
    } else if (label[i] != u'&') {
      plain.push_back(label[i]);
    }
  }
  return platform::Utf16ToUtf8(plain);
}
