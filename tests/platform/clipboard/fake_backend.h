// A backend that shows nothing and stands for another program's clipboard: it records what
// the clipboard offers and answers fetches from a text the test sets.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/backend/backend.h"

namespace clipboard_test {

struct OtherProgram {
  std::mutex lock;
  std::vector<std::vector<std::string>> offers;  // one entry per OfferClipboard
  bool hasText = false;
  std::string utf8Text;
  int fetches = 0;
};

OtherProgram& Other();
// Installs the fake backend once per process.
void InstallFakeBackend();

}  // namespace clipboard_test
