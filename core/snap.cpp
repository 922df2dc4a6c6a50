// The snap edge table, its rebuild and the snapping of one move step.
//
// Both threads rebuild the table (the Main Window moves on the UI thread, everything else on
// the worker) and read it on the thread of the window being moved. A rebuild collects the
// rectangles first and publishes them under the lock, so that a move step never sees a
// partly rebuilt table.
#include "core/snap.h"

#include <cstdlib>
#include <mutex>
#include <vector>

#include "core/installed_subsystems.h"
#include "core/process_values.h"
#include "platform/window/window.h"

namespace {

constexpr int kSnapDistance = 8;  // 0..7 snaps

std::mutex SnapLock;
SnapEdgeTable SharedSnapEdges;

bool Near(int a, int b) {
  return std::abs(a - b) < kSnapDistance;
}

enum class Axis { kX, kY };

void Shift(platform::RECT* rect, Axis axis, int d) {
  if (axis == Axis::kX) {
    rect->left += d;
    rect->right += d;
  } else {
    rect->top += d;
    rect->bottom += d;
  }
}

// Shifts along `axis` by the first of two edge pairs within reach; true when one was.
bool SnapPair(Axis axis, int entryEdge, int edge, int otherEntryEdge, int otherEdge,
              platform::RECT* rect) {
  if (Near(entryEdge, edge)) {
    Shift(rect, axis, entryEdge - edge);
    return true;
  }
  if (Near(otherEntryEdge, otherEdge)) {
    Shift(rect, axis, otherEntryEdge - otherEdge);
    return true;
  }
  return false;
}

}  // namespace

void StartSnapEdges(SnapEdgeTable* table, int width, int height) {
  table->SnapCount = 0;
  const int d = kSnapScreenDepth;
  EnterSnapEdge(table, {-d, 0, 0, height});
  EnterSnapEdge(table, {0, -d, width, 0});
  EnterSnapEdge(table, {width, 0, width + d, height});
  EnterSnapEdge(table, {0, height, width, height + d});
}

void EnterSnapEdge(SnapEdgeTable* table, const platform::RECT& rect) {
  if (table->SnapCount >= kSnapCapacity) return;
  const int i = table->SnapCount++;
  table->SnapLeft[i] = rect.left;
  table->SnapTop[i] = rect.top;
  table->SnapRight[i] = rect.right;
  table->SnapBottom[i] = rect.bottom;
}

// Distances are measured from the proposed edges as they came in; whether an entry overlaps
// is judged on the rectangle as shifted so far (touching counts), so that a window that has
// just been snapped against an entry's side counts as beside it and gets its top or bottom
// aligned, and one just stacked below or above gets its left or right aligned.
void SnapRect(const SnapEdgeTable& table, const platform::RECT& current, platform::RECT* proposed) {
  const int L = proposed->left, T = proposed->top, R = proposed->right, B = proposed->bottom;
  platform::RECT& r = *proposed;
  bool snappedX = false, snappedY = false;
  for (int i = 0; i < table.SnapCount && !(snappedX && snappedY); ++i) {
    const int eL = table.SnapLeft[i], eT = table.SnapTop[i];
    const int eR = table.SnapRight[i], eB = table.SnapBottom[i];
    if (platform::RECT{eL, eT, eR, eB} == current) continue;
    const auto overlapX = [&] { return eL <= r.right && eR >= r.left; };
    const auto overlapY = [&] { return eT <= r.bottom && eB >= r.top; };
    // Side by side: its left edge meets the entry's right edge, or its right the entry's left.
    if (!snappedX && overlapY()) snappedX = SnapPair(Axis::kX, eR, L, eL, R, &r);
    // Tops or bottoms aligned after a side snap.
    if (!snappedY && snappedX && overlapX()) snappedY = SnapPair(Axis::kY, eT, T, eB, B, &r);
    // Stacked: its top meets the entry's bottom, or its bottom the entry's top.
    if (!snappedY && overlapX()) snappedY = SnapPair(Axis::kY, eB, T, eT, B, &r);
    // Lefts or rights aligned after a stack snap.
    if (!snappedX && snappedY && overlapY()) snappedX = SnapPair(Axis::kX, eL, L, eR, R, &r);
  }
}

platform::SIZE UsableScreenSize() {
  return {platform::GetSystemMetrics(platform::SM_CXFULLSCREEN),
          platform::GetSystemMetrics(platform::SM_CYFULLSCREEN) +
              platform::GetSystemMetrics(platform::SM_CYCAPTION)};
}

void RebuildSnapEdges() {
  SnapEdgeTable fresh;
  const platform::SIZE screen = UsableScreenSize();
  StartSnapEdges(&fresh, screen.cx, screen.cy);
  std::vector<platform::HWND> windows;
  ListWindowsToSnapTo(&windows);
  windows.push_back(MainWindowHandle);
  for (platform::HWND window : windows) {
    if (window == nullptr) continue;  // the Main Window while it is still being created
    platform::RECT rect;
    // A window of the other thread may be destroyed since it was listed.
    if (!platform::GetWindowRect(window, &rect)) continue;
    EnterSnapEdge(&fresh, rect);
  }
  std::lock_guard lock(SnapLock);
  SharedSnapEdges = fresh;
}

SnapEdgeTable CurrentSnapEdges() {
  std::lock_guard lock(SnapLock);
  return SharedSnapEdges;
}

void SnapWindowRect(platform::RECT* proposed, platform::HWND window) {
  if (platform::GetKeyState(platform::VK_CONTROL) >= 0) return;
  platform::RECT current;
  platform::GetWindowRect(window, &current);
  std::lock_guard lock(SnapLock);
  SnapRect(SharedSnapEdges, current, proposed);
}
