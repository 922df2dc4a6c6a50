// The pickers' common start, their wait, EndPicking and the rubber band. Between rounds that
// find nothing the wait rests on the worker's queue instead of spinning: the Image Window's
// input wakes it, and so does Stop, since the UI thread wakes the worker whenever it sets the
// stop request. The order of the checks after each pump is the pickers' own.
#include "imaging/pick_session.h"

#include "core/process_values.h"
#include "core/pumps.h"
#include "core/status_field.h"
#include "core/worker_rests.h"
#include "guvkit.h"
#include "imagewindow/image_slots.h"
#include "imagewindow/picking_reports.h"
#include "imaging/point_pickers.h"
#include "platform/dragdrop/dragdrop.h"
#include "platform/system/system.h"

bool PickableSlot(int slot) {
  return SlotInUse(slot);
}

void BeginPick(int slot, const char* prompt) {
  SetStatusText(prompt);
  platform::DragAcceptFiles(MainWindowHandle, platform::FALSE);
  GUV_SelectImage(slot);
  PickSlot = slot;
  // A cancel or move reported in the last round of the previous pick is not this pick's.
  ClickPending = 0;
  MovePending = 0;
  CancelPending = 0;
  StopRequested = 0;
  PointPickingActive = 1;
}

namespace {

int RunRounds(const std::function<PickRound()>& round) {
  for (;;) {
    PumpWorkerMessages();
    if (StopRequested.load() != 0) return kPicked;
    if (!SlotInUse(PickSlot)) return kPickCancelled;
    switch (round()) {
      case PickRound::kPicked:
        return kPicked;
      case PickRound::kCancelled:
        return kPickCancelled;
      case PickRound::kChanged:
        continue;
      case PickRound::kWaiting:
        break;
    }
    NoteWorkerRest();
    WaitInWorkerRest(platform::INFINITE);
  }
}

}  // namespace

int WaitForPick(RubberBand& band, const std::function<PickRound()>& round) {
  const int result = RunRounds(round);
  band.Hide();
  EndPicking();
  return result;
}

void EndPicking() {
  ShowScreenDepthStatus();
  PointPickingActive = 0;
  PickSlot = -1;
  // The user program's run keeps the Main Window refusing drops until it ends.
  if (Running.load() == 0) platform::DragAcceptFiles(MainWindowHandle, platform::TRUE);
}

void RubberBand::Show(const BandPoints& at) {
  if (shown_) Draw();
  at_ = at;
  shown_ = true;
  Draw();
}

void RubberBand::Hide() {
  if (!shown_) return;
  Draw();
  shown_ = false;
}

// An image closed during the pick took the band with it.
void RubberBand::Draw() {
  if (!shape_ || !SlotInUse(slot_)) return;
  shape_(at_);
  RepaintImage(slot_);
}
