// Menu item texts as scripts write them: without '&', without a "(&S)" mnemonic part and
// without the tab and shortcut part.
#pragma once

#include <string>

std::string MenuItemLabel(const std::u16string& text);
