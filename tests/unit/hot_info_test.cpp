/*
 * Tests the hot info box: BeginHotInfoShow starts or redirects a show, and AdvanceHotInfo is run
 * on each timer tick. Both change one HotInfoState (fade state, opacity, hold delay, text, timer
 * id) and switch the display timer through HotInfoTimer. The tables fix each transition: fading
 * in, holding for the delay, then fading out over 50 ms ticks. Separate tests cover the fade step,
 * where the box is placed and the full-screen foreground test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ui/hot_info.h"

namespace {

// Records what the state machine does with the display timer.
class RecordingTimer : public HotInfoTimer {
 public:
  std::string log;
  // Returns kTimerId, which the tables expect as 666 in TimerId after a start. A TimerId of 0
  // means the timer is stopped.
  uint32_t Start(uint32_t period) override {
    log += "start " + std::to_string(period) + ";";
    return hotinfo::kTimerId;
  }
  void Stop() override { log += "stop;"; }
};

// Builds a state at a given point of the fade. The default text "old" lets the tables tell whether
// a show replaced it.
HotInfoState State(int32_t fadeState, uint32_t timerId, int32_t alpha, int32_t delay = 1000,
                   const std::string& text = "old") {
  HotInfoState info;
  info.FadeState = fadeState;
  info.TimerId = timerId;
  info.Alpha = alpha;
  info.Delay = delay;
  info.Text = text;
  return info;
}

// The first five fields are the input and the rest are the expected result. `timerLog` is the
// exact order of timer calls.
struct ShowCase {
  const char* name;
  HotInfoState before;
  std::string text;
  int32_t delay;
  bool transparency;
  // expected
  bool accepted;
  int32_t fadeState;
  uint32_t timerId;
  int32_t alpha;
  int32_t storedDelay;
  const char* timerLog;
};

// The delay is held to 200..10000 ms: 50000 becomes 10000, while 100, 0 and -7 become 200. Without
// transparency, a new show starts the 50 ms timer and then at once switches to the hold timer at
// full opacity. An empty text is refused and changes nothing.
TEST(HotInfoShow, StartsRestartsOrRedirectsTheFade) {
  const ShowCase cases[] = {
      {"idle starts fading in from nothing", State(Holding, 0, 0), "new", 1000, true,
       true, FadingIn, 666, 0, 1000, "start 50;"},
      {"idle without transparency holds at once", State(Holding, 0, 0), "new", 1000, false,
       true, Holding, 666, 255, 1000, "start 50;stop;start 1000;"},
      {"holding restarts the hold with the new delay", State(Holding, 666, 255, 5000), "new", 3000, true,
       true, Holding, 666, 255, 3000, "stop;start 3000;"},
      {"fading out turns back from its opacity", State(FadingOut, 666, 130), "new", 1000, true,
       true, FadingIn, 666, 130, 1000, ""},
      {"fading out without transparency holds again", State(FadingOut, 666, 0), "new", 1000, false,
       true, Holding, 666, 255, 1000, "stop;start 1000;"},
      {"fading in goes on, with the new delay", State(FadingIn, 666, 0, 400), "new", 2500, true,
       true, FadingIn, 666, 0, 2500, ""},
      {"default hold setting is cut to ten seconds", State(Holding, 0, 0), "new", 50000, true,
       true, FadingIn, 666, 0, 10000, "start 50;"},
      {"short hold is raised to 200 ms", State(Holding, 0, 0), "new", 100, true,
       true, FadingIn, 666, 0, 200, "start 50;"},
      {"cleared hold field gives 200 ms", State(Holding, 0, 0), "new", 0, true,
       true, FadingIn, 666, 0, 200, "start 50;"},
      {"negative hold gives 200 ms", State(Holding, 0, 0), "new", -7, false,
       true, Holding, 666, 255, 200, "start 50;stop;start 200;"},
      {"empty text changes nothing", State(FadingOut, 666, 80, 700), "", 3000, true,
       false, FadingOut, 666, 80, 700, ""},
  };
  for (const ShowCase& c : cases) {
    SCOPED_TRACE(c.name);
    HotInfoState info = c.before;
    RecordingTimer timer;
    EXPECT_EQ(c.accepted, BeginHotInfoShow(info, c.text, c.delay, c.transparency, timer));
    EXPECT_EQ(c.fadeState, info.FadeState);
    EXPECT_EQ(c.timerId, info.TimerId);
    EXPECT_EQ(c.alpha, info.Alpha);
    EXPECT_EQ(c.storedDelay, info.Delay);
    EXPECT_EQ(c.timerLog, timer.log);
    EXPECT_EQ(c.accepted ? c.text : c.before.Text, info.Text);
    // Every accepted show centres the box, and a refused show leaves Centered as it was.
    EXPECT_EQ(c.accepted || c.before.Centered, info.Centered);
  }
}

struct TickCase {
  const char* name;
  HotInfoState before;
  bool transparency;
  bool staysUp;
  int32_t fadeState;
  uint32_t timerId;
  int32_t alpha;
  const char* timerLog;
};

// Fading in reaches 255 in a single tick and starts the hold timer with the stored delay. Fading
// out drops by 25 per tick: 130 goes to 105, and 5 hides the box with opacity 0 and the timer
// stopped.
TEST(HotInfoTick, AdvancesTheFadeAndSwitchesTheTimer) {
  const TickCase cases[] = {
      {"fade-in reaches full opacity in one tick", State(FadingIn, 666, 0, 1500), true,
       true, Holding, 666, 255, "stop;start 1500;"},
      {"fade-in from a partly faded box", State(FadingIn, 666, 105, 1500), true,
       true, Holding, 666, 255, "stop;start 1500;"},
      {"fade-in without transparency", State(FadingIn, 666, 0, 800), false,
       true, Holding, 666, 255, "stop;start 800;"},
      {"end of hold starts fading out", State(Holding, 666, 255), true,
       true, FadingOut, 666, 255, "stop;start 50;"},
      {"fade-out step", State(FadingOut, 666, 130), true,
       true, FadingOut, 666, 105, ""},
      {"last fade-out step hides", State(FadingOut, 666, 5), true,
       false, FadingOut, 0, 0, "stop;"},
      {"fade-out without transparency hides at once", State(FadingOut, 666, 255), false,
       false, FadingOut, 0, 0, "stop;"},
  };
  for (const TickCase& c : cases) {
    SCOPED_TRACE(c.name);
    HotInfoState info = c.before;
    RecordingTimer timer;
    EXPECT_EQ(c.staysUp, AdvanceHotInfo(info, c.transparency, timer));
    EXPECT_EQ(c.fadeState, info.FadeState);
    EXPECT_EQ(c.timerId, info.TimerId);
    EXPECT_EQ(c.alpha, info.Alpha);
    EXPECT_EQ(c.timerLog, timer.log);
  }
}

// Ticks until the box hides (bounded), recording the opacity after each tick.
std::vector<int32_t> RunToEnd(HotInfoState& info, bool transparency, RecordingTimer& timer) {
  std::vector<int32_t> alphas;
  // The bound of 100 ticks stops a machine that never hides from looping forever.
  for (int i = 0; i < 100; ++i) {
    bool up = AdvanceHotInfo(info, transparency, timer);
    alphas.push_back(info.Alpha);
    if (!up) break;
  }
  return alphas;
}

TEST(HotInfoSequence, WithTransparencyAppearsHoldsAndFadesOutOverElevenTicks) {
  HotInfoState info;
  RecordingTimer timer;
  ASSERT_TRUE(BeginHotInfoShow(info, "Title\r\n01:02 - 03:04", 50000, true, timer));
  EXPECT_EQ(0, info.Alpha);  // made fully transparent before it appears
  // One tick reaches full opacity, and one ends the hold and starts fading out. Then 255 drops by
  // 25 ten times to 5, and the eleventh fade-out tick hides the box at 0.
  std::vector<int32_t> expected = {255, 255, 230, 205, 180, 155, 130, 105, 80, 55, 30, 5, 0};
  EXPECT_EQ(expected, RunToEnd(info, true, timer));
  EXPECT_EQ("start 50;stop;start 10000;stop;start 50;stop;", timer.log);
  EXPECT_EQ(0u, info.TimerId);
}

TEST(HotInfoSequence, WithoutTransparencyAppearsAtOnceAndVanishesOneTickAfterTheHold) {
  HotInfoState info;
  RecordingTimer timer;
  // The box is at 255 at once. The first tick ends the 300 ms hold and starts the fade timer, and
  // the second tick hides the box, since without transparency there are no fade steps.
  ASSERT_TRUE(BeginHotInfoShow(info, "Shuffle ON", 300, false, timer));
  EXPECT_EQ(255, info.Alpha);
  EXPECT_EQ((std::vector<int32_t>{255, 0}), RunToEnd(info, false, timer));
  EXPECT_EQ("start 50;stop;start 300;stop;start 50;stop;", timer.log);
}

TEST(HotInfoSequence, ShowDuringFadeOutReturnsToFullOpacityOnTheNextTickAndHoldsAgain) {
  HotInfoState info;
  RecordingTimer timer;
  BeginHotInfoShow(info, "first", 1000, true, timer);
  AdvanceHotInfo(info, true, timer);  // full
  AdvanceHotInfo(info, true, timer);  // hold over
  AdvanceHotInfo(info, true, timer);  // 230
  AdvanceHotInfo(info, true, timer);  // 205
  ASSERT_EQ(205, info.Alpha);
  timer.log.clear();
  // A show during fade-out only turns the fade back to fading in. The running 50 ms timer is kept,
  // and the next tick holds with the new 2000 ms delay.
  ASSERT_TRUE(BeginHotInfoShow(info, "second", 2000, true, timer));
  EXPECT_EQ("", timer.log);  // the 50 ms timer keeps running
  EXPECT_TRUE(AdvanceHotInfo(info, true, timer));
  EXPECT_EQ(255, info.Alpha);
  EXPECT_EQ(Holding, info.FadeState);
  EXPECT_EQ("stop;start 2000;", timer.log);
  EXPECT_EQ("second", info.Text);
}

// Matches 255 divided by the number of 50 ms ticks in the time, rounded down: 500 ms is 10 ticks,
// so the step is 25. For 5000 ms that division gives 2, but the step is 5. Without transparency
// the step is always 500, so one step clears any opacity.
TEST(HotInfoFadeStep, DividesTheFadeTimeIntoClampedSteps) {
  struct {
    int32_t time;
    bool transparency;
    int32_t step;
  } cases[] = {{50, true, 255}, {500, true, 25}, {5000, true, 5}, {50, false, 500}, {500, false, 500}};
  for (const auto& c : cases) EXPECT_EQ(c.step, HotInfoFadeStep(c.time, c.transparency)) << c.time;
}

// The box is the text plus 16 px on each side and 4 px above and below, centred in the work area.
// For 1024x738 with text 200x70, the box is 232x78 and its left edge is (1024-232)/2 = 396. When
// the box is wider than the area, (100-233)/2 = -66.5 rounds toward zero to -66.
TEST(HotInfoBoxPlacement, IsTheTextPlusMarginsCentredInTheWorkAreaRoundingTowardZero) {
  struct {
    HotInfoRect work;
    int32_t textWidth, textHeight;
    HotInfoRect box;
  } cases[] = {
      {{0, 0, 1024, 738}, 200, 70, {396, 330, 628, 408}},
      {{0, 0, 1023, 767}, 100, 51, {445, 354, 577, 413}},
      {{100, 30, 1124, 798}, 200, 70, {496, 375, 728, 453}},
      {{0, 0, 100, 100}, 201, 100, {-66, -4, 167, 104}},  // larger than the work area
  };
  for (const auto& c : cases) {
    HotInfoRect box = PlaceHotInfoBox(c.textWidth, c.textHeight, c.work);
    EXPECT_EQ(c.box.left, box.left) << c.textWidth;
    EXPECT_EQ(c.box.top, box.top) << c.textWidth;
    EXPECT_EQ(c.box.right, box.right) << c.textWidth;
    EXPECT_EQ(c.box.bottom, box.bottom) << c.textWidth;
  }
}

// Only the right and bottom edges are compared with the work area: they must be equal, so edges
// beyond the work area do not count as filling it.
TEST(HotInfoDirect, ForegroundCoversTheDesktopWhenItsRightAndBottomEdgesMatch) {
  const HotInfoRect work{0, 0, 1024, 738};
  EXPECT_TRUE(FillsWorkArea({0, 0, 1024, 738}, work));
  EXPECT_TRUE(FillsWorkArea({300, 200, 1024, 738}, work));  // left and top do not count
  EXPECT_FALSE(FillsWorkArea({0, 0, 1024, 768}, work));     // over the taskbar
  EXPECT_FALSE(FillsWorkArea({0, 0, 1023, 738}, work));
  EXPECT_FALSE(FillsWorkArea({-4, -4, 1028, 742}, work));   // maximised with borders outside
}


}  // namespace
