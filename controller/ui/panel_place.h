// Where the hot button panel opens, and when the pointer counts as having left it. Portable:
// the panel's window code asks the system for the pointer and the work area and passes them in.
#pragma once
#include <cstdint>
#include <vector>

namespace panel {

struct Point {
  int x = 0, y = 0;
};

// Right and bottom are exclusive, as in the system's rectangles.
struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
};

// The panel's rectangle for a middle click at `pointer`: the pointer on the middle of the
// button row, moved as little as needed to lie wholly inside `work` (the work area of the
// monitor under the pointer). A work area smaller than the panel keeps its top-left corner.
Rect PanelRectAt(Point pointer, Rect work);

// A pointer move the system recorded, with its time in milliseconds of the tick count.
struct Move {
  Point at;
  uint32_t time = 0;
};

// Decides, one pointer test at a time, whether the pointer has left the panel. A panel that
// had to be moved away from the click (a click on the taskbar, in a corner) waits for the
// pointer to come onto it: until then the way between the click and the panel keeps it open.
// Once the pointer has been on it, leaving it closes it.
class PointerWatch {
 public:
  PointerWatch(Rect panel, Point clicked);
  // `moves`: the system's recent pointer moves, newest first (the first list given only sets
  // where the watch begins); `now` and `onPanel`: where the pointer is, and whether the
  // window there is the panel or its ticker line. A recorded move off the panel counts even
  // when the pointer is reported back on it: under Wine, after input from another process,
  // the pointer's old place is reported again for 100 ms or more.
  bool Left(const std::vector<Move>& moves, Point now, bool onPanel);

 private:
  bool Off(Point p, bool onPanel);

  Rect panel_;
  Rect approach_;  // the panel and the click point, with everything between
  bool reached_ = false;
  bool started_ = false;   // moves have been given: later ones are looked at
  uint32_t seenUpTo_ = 0;  // the time of the newest move looked at
};

}  // namespace panel
