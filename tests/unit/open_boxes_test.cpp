/*
 * Checks OpenBoxes.Show, which calls the given show function unless a box with the same text and
 * caption and a warning or error icon is already open on any thread; a box that is left out
 * returns mb::kIdOk without calling the function.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>
#include <thread>

#include "platform/desktop.h"

namespace {

// While one box is up (its modal loop can run another request's action), which further boxes
// are shown and which are left out.
TEST(OpenBoxes, OneLikeFailureBoxAtATimeAndOtherBoxesAlways) {
  // Each case opens inside an open "No player" warning box; `shown` tells whether its function
  // runs.
  const struct {
    const char* what;
    std::string text, caption;
    unsigned flags;
    bool shown;
  } cases[] = {
      {"same text and caption", "No player", "Error", mb::kIconWarning, false},
      {"same, other icon", "No player", "Error", mb::kIconError, false},
      {"other text", "No macro file", "Error", mb::kIconWarning, true},
      {"other caption", "No player", "Warning", mb::kIconWarning, true},
      {"a question", "No player", "Error", mb::kYesNo | mb::kIconQuestion, true},
      {"information", "No player", "Error", mb::kIconInformation, true},
      {"no icon", "No player", "Error", mb::kOk, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OpenBoxes boxes;
    int inner = 0;
    int innerAnswer = 0;
    // The outer box's function opens the inner box, the way a modal loop can run another request's
    // action.
    int outerAnswer = boxes.Show("No player", "Error", mb::kIconWarning, [&] {
      innerAnswer = boxes.Show(c.text, c.caption, c.flags, [&] {
        ++inner;
        return mb::kIdNo;
      });
      return mb::kIdOk;
    });
    EXPECT_EQ(mb::kIdOk, outerAnswer);
    EXPECT_EQ(c.shown ? 1 : 0, inner);
    // A box that is left out answers kIdOk, not the kIdNo its function would give.
    EXPECT_EQ(c.shown ? mb::kIdNo : mb::kIdOk, innerAnswer);
    // Closed, the same box may open again.
    int again = 0;
    boxes.Show("No player", "Error", mb::kIconWarning, [&] { return ++again; });
    EXPECT_EQ(1, again);
  }
}

TEST(OpenBoxes, ABoxOpenOnOneThreadLeavesOutALikeOneFromAnother) {
  OpenBoxes boxes;
  std::promise<void> up, dismiss;
  std::future<void> dismissed = dismiss.get_future();
  std::thread worker([&] {
    boxes.Show("No player", "Error", mb::kIconWarning, [&] {
      up.set_value();
      dismissed.wait();
      return mb::kIdOk;
    });
  });
  // Waits until the worker's box is open.
  up.get_future().wait();
  std::atomic<int> shown{0};
  EXPECT_EQ(mb::kIdOk, boxes.Show("No player", "Error", mb::kIconWarning, [&] { return ++shown; }));
  EXPECT_EQ(0, shown.load());
  dismiss.set_value();
  worker.join();
  // Once the worker's box has closed, the same box is shown again.
  boxes.Show("No player", "Error", mb::kIconWarning, [&] { return ++shown; });
  EXPECT_EQ(1, shown.load());
}

}  // namespace
