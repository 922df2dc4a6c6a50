// A backend that shows nothing and stands for another program's clipboard: it records what
// the clipboard offers, counts the questions it is asked, and answers from texts the test
// sets. Installed with the platform's host, so that the tests can also call upward through it.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/backend/backend.h"

namespace clipboard_test {

struct OtherProgram {
  std::mutex lock;
  std::vector<std::vector<std::string>> offers;  // one entry per OfferClipboard
  bool hasText = false;
  std::string utf8Text;                         // offered as UTF8_STRING while hasText
  std::map<std::string, std::string> moreData;  // further external formats and their bytes
  int fetches = 0;
  int formatQueries = 0;
};

OtherProgram& Other();
// Installs the fake backend once per process.
void InstallFakeBackend();
// The same, and the other program starts afresh: no offers seen, nothing on offer.
void InstallFreshOtherProgram();

}  // namespace clipboard_test
