/*
 * Checks the timer steps against the fake desktop and player port of WorkersFixture. TimerRunFor
 * maps a timer action number to a catalogue action and a repeat count, and RunTimerAction runs the
 * action chosen in the settings. CountdownTimer and ClockTimer are polled once per simulated
 * second until they run that action, while the tests move desktop.tickCount or desktop.now between
 * polls. A timer that fires clears its armed flag and saves the settings, unless its stop signal
 * was requested while the action ran.
 */
#include <gtest/gtest.h>

#include "actions/timer_steps.h"
#include "workers_fixture.h"

using namespace workers_test;
using Sent = std::vector<std::string>;

namespace {

// Adds a polling helper and the stop signal handed to every Poll.
class TimerStepsTest : public WorkersFixture {
 protected:
  // Polls once a second of the desktop's clock until the timer is done, at most `seconds`
  // times; answers the number of polls that asked for another one.
  template <typename Timer>
  int PollSeconds(Timer& timer, int seconds, const std::function<void()>& tick) {
    // tick runs only after a poll that asked to continue, so the clock moves exactly once per
    // waiting poll. Reaching seconds means the timer never finished.
    for (int i = 0; i < seconds; ++i) {
      if (!timer.Poll(actions, stop)) return i;
      tick();
    }
    return seconds;
  }
  // Arms the countdown through its flag, which a countdown that fires is expected to clear.
  void ArmCountdownFlag() { Set([](TSettings& s) { s.Timer.ActionAfterTimeOn = true; }); }
  StopSignal stop;
};

// Numbers 1 to 19 map to the catalogue row of the same number, and 20 maps to row 22. Only rows 18
// and 19 repeat, 34 times each. 0, negatives and anything above 20 give no action.
TEST_F(TimerStepsTest, TimerActionsRunTheirCatalogueRowsTheVolumeOnes34Times) {
  for (int32_t n = 1; n <= 19; ++n) {
    ASSERT_NE(nullptr, TimerRunFor(n).action) << n;
    EXPECT_EQ(n, TimerRunFor(n).action->Number);
    EXPECT_EQ(n == 18 || n == 19 ? 34 : 1, TimerRunFor(n).times) << n;
  }
  ASSERT_NE(nullptr, TimerRunFor(20).action);
  EXPECT_EQ(22, TimerRunFor(20).action->Number);
  for (int32_t other : {0, 21, -1, 22, 1000}) EXPECT_EQ(nullptr, TimerRunFor(other).action) << other;
}

// Only sent strings starting with "cmd" are compared, so other traffic to the port is ignored.
// Actions 18 and 19 send 102 copies, three times their 34 repeats. Actions 21 and 0, which have no
// catalogue row, send the same command as action 4. Action 20 looks for the macro file and shows a
// box when it is missing.
TEST_F(TimerStepsTest, WhatEachTimerActionSendsToThePlayer) {
  struct {
    int32_t action;
    Sent sent;
    const char* box;
  } cases[] = {
      {4, {"cmd 40047 @7"}, nullptr},
      {5, {"cmd 40048 @7"}, nullptr},
      {18, Sent(102, "cmd 40058 @7"), nullptr},
      {19, Sent(102, "cmd 40059 @7"), nullptr},
      {20, {}, "Cannot found macros file"},  // the macro file, missing in this folder
      {21, {"cmd 40047 @7"}, nullptr},
      {0, {"cmd 40047 @7"}, nullptr},
  };
  for (const auto& c : cases) {
    port.sent.clear();
    desktop.boxes.clear();
    Set([&](TSettings& s) { s.Timer.Action = c.action; });
    RunTimerAction(actions);
    Sent commands;
    for (const std::string& s : port.sent) {
      if (s.rfind("cmd", 0) == 0) commands.push_back(s);
    }
    EXPECT_EQ(c.sent, commands) << "Action " << c.action;
    ASSERT_EQ(c.box ? 1u : 0u, desktop.boxes.size()) << "Action " << c.action;
    if (c.box) {
      EXPECT_EQ(c.box, desktop.boxes[0].text);
    }
  }
}

// Each case starts 30 seconds before the 32-bit tick count wraps, so every waiting countdown
// crosses the wrap, and minutes of 0 or below fire on the first poll. 71583 minutes are 4294980000
// ms, which is 12704 ms past 2^32 = 4294967296, so the deadline needs more than 32 bits.
TEST_F(TimerStepsTest, CountdownRunsOnceAtItsMinuteAcrossTheTickCountsWrap) {
  struct {
    int32_t minutes;
    int pollsBefore;  // polls that wait, one second apart
  } cases[] = {
      {0, 0}, {-3, 0}, {1, 60}, {60, 3600},
      {71583, 4294980},  // past 2^32 ms: held in 32 bits, the wait would end after 13 s
  };
  for (const auto& c : cases) {
    port.sent.clear();
    ArmCountdownFlag();
    desktop.tickCount = 0xFFFFFFFFu - 30000;  // 30 s before the 32-bit tick count wraps
    CountdownTimer timer(c.minutes, desktop.tickCount);
    // The two extra polls mean a countdown that fires late shows up as a larger count instead of
    // passing.
    EXPECT_EQ(c.pollsBefore, PollSeconds(timer, c.pollsBefore + 2, [&] { desktop.tickCount += 1000; }))
        << c.minutes;
    EXPECT_EQ((Sent{"cmd 40047 @7"}), port.Commands(40047)) << c.minutes;
    // Each fire clears the armed flag, and once every case has run the settings must have been
    // saved.
    EXPECT_FALSE(settings.Current()->Timer.ActionAfterTimeOn);
  }
  EXPECT_TRUE(SettingsSaved());
}

// The action is read from the settings when the countdown fires, so the value set after the first
// poll wins.
TEST_F(TimerStepsTest, CountdownRunsTheActionChosenWhenItEndsNotWhenArmed) {
  Set([](TSettings& s) { s.Timer.Action = 4; });
  CountdownTimer timer(1, 0);
  EXPECT_TRUE(timer.Poll(actions, stop));
  Set([](TSettings& s) { s.Timer.Action = 5; });
  desktop.tickCount = 60000;
  EXPECT_FALSE(timer.Poll(actions, stop));
  EXPECT_EQ((Sent{"cmd 40048 @7"}), port.Commands(40048));
  EXPECT_TRUE(port.Commands(40047).empty());
}

// Requesting the stop from inside the command lets the action run while the timer ends meanwhile.
// The armed flag therefore stays set and nothing is saved.
TEST_F(TimerStepsTest, ATimerEndedDuringItsActionNeitherDisarmsNorSaves) {
  ArmCountdownFlag();
  port.onCommand = [&](uint32_t) { stop.Request(); };  // disarmed while the action runs
  CountdownTimer timer(0, 0);
  EXPECT_FALSE(timer.Poll(actions, stop));
  EXPECT_EQ(1u, port.Commands(40047).size());
  EXPECT_TRUE(settings.Current()->Timer.ActionAfterTimeOn);
  EXPECT_FALSE(SettingsSaved());
}

// The clock moves one second per poll, carrying into minutes and hours and wrapping at midnight,
// and 86401 polls cover a whole day plus one. From 07:31:00 the next 07:30 is 86400 - 60 = 86340
// polls away; from 23:59:30, midnight is 30 polls away.
TEST_F(TimerStepsTest, ClockTimeTable) {
  struct {
    const char* text;
    LocalTime start;
    int pollsBefore;  // -1: still waiting after a whole day
  } cases[] = {
      {"07:30", {7, 30, 0}, 0},          // the present minute runs at once
      {"07:30", {7, 29, 59}, 1},
      {"07:30", {7, 31, 0}, 86340},      // passed today: tomorrow
      {"00:00", {23, 59, 30}, 30},
      {" 9:05", {9, 5, 0}, 0},           // blanks before a number are allowed
      {"24:00", {0, 0, 0}, -1},          // never on the clock
      {"12:60", {0, 0, 0}, -1},
  };
  for (const auto& c : cases) {
    port.sent.clear();
    Set([](TSettings& s) { s.Timer.ActionInTimeOn = true; });
    desktop.now = c.start;
    ClockTimer timer(c.text);
    int polls = PollSeconds(timer, 86401, [&] {
      LocalTime& t = desktop.now;
      if (++t.second == 60) t.second = 0, ++t.minute;
      if (t.minute == 60) t.minute = 0, ++t.hour;
      if (t.hour == 24) t.hour = 0;
    });
    // A time that never appears on the clock keeps the timer armed and sends nothing for the whole
    // day.
    if (c.pollsBefore < 0) {
      EXPECT_EQ(86401, polls) << c.text;
      EXPECT_TRUE(port.sent.empty()) << c.text;
      EXPECT_TRUE(settings.Current()->Timer.ActionInTimeOn);
    } else {
      EXPECT_EQ(c.pollsBefore, polls) << c.text;
      EXPECT_EQ(1u, port.Commands(40047).size()) << c.text;
      EXPECT_FALSE(settings.Current()->Timer.ActionInTimeOn);
    }
  }
  EXPECT_TRUE(desktop.boxes.empty());
}

// "7:30" has too few characters, while the other texts are empty or hold letters. Each shows one
// warning box, disarms the clock timer, and neither sends a command nor saves.
TEST_F(TimerStepsTest, AClockTimeThatIsNotHHMMShowsTheTimeErrorAndDisarmsWithoutRunning) {
  for (const char* text : {"7:30", "", "ab:cd", "07:3x", "0x:15"}) {
    desktop.boxes.clear();
    Set([](TSettings& s) { s.Timer.ActionInTimeOn = true; });
    ClockTimer timer(text);
    EXPECT_FALSE(timer.Poll(actions, stop)) << text;
    ASSERT_EQ(1u, desktop.boxes.size()) << text;
    EXPECT_EQ("Error on getting time for action\r\nPlease check settings file", desktop.boxes[0].text);
    EXPECT_EQ("Error !!!", desktop.boxes[0].caption);
    EXPECT_EQ(mb::kIconWarning, desktop.boxes[0].flags);
    EXPECT_FALSE(settings.Current()->Timer.ActionInTimeOn) << text;
  }
  EXPECT_TRUE(port.sent.empty());
  EXPECT_FALSE(SettingsSaved());
}

}  // namespace
