#include "ui/panel_place.h"

#include <algorithm>

#include "ui/panel_ticker.h"

namespace panel {

namespace {
// One axis: the panel's start so that [start, start + size) lies in [low, high) where it fits.
int Fit(int start, int size, int low, int high) {
  if (start + size > high) start = high - size;
  return std::max(start, low);
}

// The tick count wraps after 49.7 days.
bool Later(uint32_t time, uint32_t than) { return static_cast<int32_t>(time - than) > 0; }
}  // namespace

Rect PanelRectAt(Point pointer, Rect work) {
  const int left = Fit(pointer.x - kPointerX, kWidth, work.left, work.right);
  const int top = Fit(pointer.y - kPointerY, kHeight, work.top, work.bottom);
  return {left, top, left + kWidth, top + kHeight};
}

PointerWatch::PointerWatch(Rect panel, Point clicked)
    : panel_(panel),
      approach_{std::min(panel.left, clicked.x), std::min(panel.top, clicked.y), std::max(panel.right, clicked.x + 1),
                std::max(panel.bottom, clicked.y + 1)} {}

bool PointerWatch::Off(Point p, bool onPanel) {
  if (onPanel) {
    reached_ = true;
    return false;
  }
  return reached_ || !approach_.Contains(p);
}

bool PointerWatch::Left(const std::vector<Move>& moves, Point now, bool onPanel) {
  if (!moves.empty()) {
    if (started_) {
      // Oldest first, as the pointer went.
      for (auto move = moves.rbegin(); move != moves.rend(); ++move)
        if (Later(move->time, seenUpTo_) && Off(move->at, panel_.Contains(move->at))) return true;
    }
    if (!started_ || Later(moves.front().time, seenUpTo_)) seenUpTo_ = moves.front().time;
    started_ = true;
  }
  return Off(now, onPanel);
}

}  // namespace panel
