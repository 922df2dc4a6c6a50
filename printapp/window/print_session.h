// What guvkit-print holds between button presses - the views and the switches - and the work
// each button does, in words for the Text Window. Nothing here draws.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "print/print_job.h"
#include "print/view_sources.h"

namespace printapp {

// The Input Box's values as the program reads them.
struct PrintForm {
  double lpi, dpi, widthMm, heightMm, phase, slant;
  int sideBySide;  // N views side by side in the chosen file; 0 or 1: its folder's pictures
};

struct PrintSession {
  std::optional<print::ViewSet> views;
  bool reversed = false;
  bool blend = false;
  bool marks = false;

  // Reads the views and says how many and how large, or what is wrong.
  std::string LoadViews(const std::string& path, int sideBySide);
  // The job the form and the switches make, or why there is none.
  std::variant<print::PrintJob, std::string> Job(const PrintForm& form) const;
  // What will be printed: pixels, size in mm and inches, lens pitch in printer pixels, views.
  std::string Describe(const print::PrintJob& job) const;
  std::string Save(const PrintForm& form, const std::string& path) const;
  std::string WritePitchTest(const PrintForm& form, const std::string& path) const;
};

// The path chosen in a file dialog (`saving`: the save dialog), nullopt on cancel.
std::optional<std::string> ChooseFile(const char* title, bool saving);

}  // namespace printapp
