// Where the hot button panel opens on the work area, and when the pointer has left it.
#include <gtest/gtest.h>

#include "ui/panel_place.h"

namespace {

using panel::Point;
using panel::Rect;

TEST(PanelPlace, ThePanelOpensUnderThePointerAndIsMovedOntoTheWorkArea) {
  // 1024 x 768 with a taskbar of 30 pixels at the bottom; a second monitor left of it.
  const Rect work{0, 0, 1024, 738}, left{-1280, -200, 0, 824};
  const struct {
    const char* name;
    Point pointer;
    Rect work, expected;
  } cases[] = {
      {"in the open", {500, 300}, work, {443, 291, 556, 327}},
      {"just fits on the left", {57, 9}, work, {0, 0, 113, 36}},
      {"just fits on the right", {967, 702}, work, {910, 693, 1023, 729}},
      {"against the left edge", {10, 300}, work, {0, 291, 113, 327}},
      {"top-left corner", {0, 0}, work, {0, 0, 113, 36}},
      {"top-right corner", {1023, 0}, work, {911, 0, 1024, 36}},
      {"on the taskbar's tray", {1010, 755}, work, {911, 702, 1024, 738}},
      {"bottom-left corner", {0, 767}, work, {0, 702, 113, 738}},
      {"a monitor left of the primary", {-5, -190}, left, {-113, -199, 0, -163}},
      {"a work area smaller than the panel", {50, 20}, {0, 0, 100, 30}, {0, 0, 113, 36}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Rect r = panel::PanelRectAt(c.pointer, c.work);
    EXPECT_EQ(c.expected.left, r.left);
    EXPECT_EQ(c.expected.top, r.top);
    EXPECT_EQ(c.expected.right, r.right);
    EXPECT_EQ(c.expected.bottom, r.bottom);
  }
}

TEST(PanelPlace, APanelUnderThePointerClosesAsSoonAsThePointerIsOffIt) {
  const Rect at{443, 291, 556, 327};
  panel::PointerWatch watch(at, {500, 300});
  EXPECT_FALSE(watch.Left({}, {500, 300}, true));
  EXPECT_FALSE(watch.Left({}, {500, 320}, true));  // the ticker line
  // Off its window, even still inside its rectangle (another window over it).
  EXPECT_TRUE(watch.Left({}, {500, 310}, false));

  panel::PointerWatch never(at, {500, 300});
  EXPECT_TRUE(never.Left({}, {800, 650}, false));
}

TEST(PanelPlace, ARecordedMoveOffThePanelCountsThoughThePointerIsReportedBackOnIt) {
  const Rect at{443, 291, 556, 327};
  panel::PointerWatch watch(at, {500, 300});
  // The first list is where the watch begins: moves from before the opening do not count.
  EXPECT_FALSE(watch.Left({{{500, 300}, 1000}, {{900, 650}, 990}}, {500, 300}, true));
  EXPECT_FALSE(watch.Left({{{510, 300}, 1100}, {{500, 300}, 1000}, {{900, 650}, 990}}, {510, 300}, true));
  // Out and back in one step, as Wine reports a move from another process: the pointer's old
  // place again a millisecond after the move.
  EXPECT_TRUE(watch.Left({{{510, 300}, 1201}, {{800, 650}, 1200}, {{510, 300}, 1100}}, {510, 300}, true));

  // Across the tick count's wrap.
  panel::PointerWatch wrap(at, {500, 300});
  EXPECT_FALSE(wrap.Left({{{500, 300}, 0xFFFFFFF0u}}, {500, 300}, true));
  EXPECT_TRUE(wrap.Left({{{500, 300}, 5}, {{800, 650}, 2}, {{500, 300}, 0xFFFFFFF0u}}, {500, 300}, true));
}

TEST(PanelPlace, APanelMovedAwayFromTheClickWaitsForThePointerOnTheWayToIt) {
  // A middle click on the tray icon: the panel sits above the taskbar.
  const Rect at{911, 702, 1024, 738};
  panel::PointerWatch watch(at, {1010, 755});
  EXPECT_FALSE(watch.Left({}, {1010, 755}, false));  // still on the taskbar
  // On the way up, seen among the recorded moves and then as where it is.
  EXPECT_FALSE(watch.Left({{{990, 745}, 50}, {{1010, 755}, 40}}, {990, 745}, false));
  EXPECT_FALSE(watch.Left({{{990, 745}, 50}}, {990, 745}, false));
  EXPECT_FALSE(watch.Left({{{990, 720}, 60}, {{990, 745}, 50}}, {990, 720}, true));  // on the panel
  EXPECT_TRUE(watch.Left({}, {990, 745}, false));                                     // and off it again

  // Moved elsewhere before reaching it.
  panel::PointerWatch away(at, {1010, 755});
  EXPECT_TRUE(away.Left({}, {600, 755}, false));
  panel::PointerWatch above(at, {1010, 755});
  EXPECT_TRUE(above.Left({}, {1010, 690}, false));
}

}  // namespace
