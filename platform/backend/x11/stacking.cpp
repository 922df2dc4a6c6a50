// The fewest raises that turn the server's order into the layer's.
#include "platform/backend/x11/stacking.h"

#include <algorithm>

namespace platform::x11 {
namespace {

bool Holds(const std::vector<HWND>& ids, HWND id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void Stacking::Created(HWND id) {
  Destroyed(id);
  shown_.insert(shown_.begin(), id);
}

void Stacking::Destroyed(HWND id) {
  shown_.erase(std::remove(shown_.begin(), shown_.end(), id), shown_.end());
}

std::vector<HWND> Stacking::RaisesFor(const std::vector<HWND>& frontFirst) {
  std::vector<HWND> wanted;
  for (HWND id : frontFirst) {
    if (Holds(shown_, id) && !Holds(wanted, id)) wanted.push_back(id);
  }
  for (HWND id : shown_) {
    if (!Holds(wanted, id)) wanted.push_back(id);
  }
  if (wanted.empty()) return {};
  // The surfaces left alone end up behind the raised ones in the order they are in now, so they
  // must be a run at the back of `wanted` that appears in that order in `shown_`; matching from
  // the back, greedily, finds the longest such run.
  std::size_t kept = 0;
  auto match = shown_.rbegin();
  for (auto w = wanted.rbegin(); w != wanted.rend(); ++w, ++match, ++kept) {
    match = std::find(match, shown_.rend(), *w);
    if (match == shown_.rend()) break;
  }
  const std::size_t raised = std::max<std::size_t>(wanted.size() - kept, 1);
  std::vector<HWND> raises(wanted.rend() - static_cast<std::ptrdiff_t>(raised), wanted.rend());
  shown_ = std::move(wanted);
  return raises;
}

bool Stacking::Observed(const std::vector<HWND>& frontFirst) {
  std::vector<HWND> listed;
  for (HWND id : frontFirst)
    if (Holds(shown_, id) && !Holds(listed, id)) listed.push_back(id);
  const std::vector<HWND> before = shown_;
  auto next = listed.begin();
  for (HWND& slot : shown_)
    if (Holds(listed, slot)) slot = *next++;
  return shown_ != before;
}

}  // namespace platform::x11
