// The frame every point picker runs in: its common start, its waiting rounds and its rubber
// band. The pickers themselves (one_click_pickers.cpp, two_click_pickers.cpp) only say what a
// round does with the reports of imagewindow/picking_reports.h.
#pragma once

#include <functional>
#include <utility>

// What one round of a picker made of the reports it found.
enum class PickRound {
  kWaiting,    // nothing: the pick rests on the worker's queue until more comes
  kChanged,    // something was taken or redrawn: another round follows at once
  kPicked,     // the pick ends with kPicked
  kCancelled,  // the pick ends with kPickCancelled
};

// A slot a pick can run on: within 0 to 255 and in use.
bool PickableSlot(int slot);

// The common start, on a pickable slot: the prompt on the status line, no files dropped on the
// Main Window, the slot current, the reports cleared and the pick running.
void BeginPick(int slot, const char* prompt);

// The points a rubber band is drawn for.
struct BandPoints {
  int x1, y1, x2, y2;
};

// A shape drawn with the XOR primitives on the current image, so that drawing it again at the
// same points erases it. It remembers where it is shown; every change invalidates the image's
// window (without erasing) so that the window shows it.
// A band without a shape (a picker without feedback) draws nothing.
class RubberBand {
 public:
  using Shape = std::function<void(const BandPoints& at)>;

  RubberBand(int slot, Shape shape) : slot_(slot), shape_(std::move(shape)) {}
  RubberBand(const RubberBand&) = delete;
  RubberBand& operator=(const RubberBand&) = delete;

  // Moves the band to `at` (erasing it where it was).
  void Show(const BandPoints& at);
  void Hide();

 private:
  void Draw();

  int slot_;
  Shape shape_;
  bool shown_ = false;
  BandPoints at_{};
};

// Runs rounds until one ends the pick; each first pumps the worker's messages (the Image
// Window procedure fills the reports meanwhile) and ends the wait with kPicked as soon as the
// stop request is set. An image closed during the pick ends it with kPickCancelled. On every
// way out the band is erased and EndPicking called.
int WaitForPick(RubberBand& band, const std::function<PickRound()>& round);
