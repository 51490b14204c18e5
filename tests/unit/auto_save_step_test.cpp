/*
 * Tests AutoSaver: it is polled once per simulated second, saves the playlist at once (the line
 * "query 120 0 @7") and then every AutoSavePlsTime minutes, at least one. Poll returns false once
 * autosave is switched off. SetUp turns autosave on, so every test starts with the worker active.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "actions/auto_save_step.h"
#include "player/player_link.h"
#include "player_doubles.h"

using namespace player_test;

namespace {

class AutoSaveTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    Set([](TSettings& s) { s.Timer.AutoSavePls = true; });
  }
  // Polls once a second for `seconds`; answers the seconds at which the playlist was saved.
  std::vector<int> Run(AutoSaver& saver, int seconds, const std::function<void(int)>& at = nullptr) {
    std::vector<int> saves;
    for (int t = 0; t < seconds; ++t) {
      if (at) at(t);
      size_t before = port.sent.size();
      // Poll returning false means the worker has ended, so the run stops early.
      if (!saver.Poll(*settings.Current(), link, desktop)) break;
      // Any new sent line counts as a save made at second t.
      if (port.sent.size() > before) saves.push_back(t);
      // Each poll is one simulated second of tick count.
      desktop.tickCount += 1000;
    }
    return saves;
  }
};

TEST_F(AutoSaveTest, SavesAtOnceThenEveryPeriodAtLeastOneMinuteApart) {
  struct {
    int32_t minutes;
    size_t savesInAnHour;
  } cases[] = {{5, 12}, {1, 60}, {60, 1}, {0, 60}, {-7, 60}};
  for (const auto& c : cases) {
    Set([&](TSettings& s) { s.Timer.AutoSavePlsTime = c.minutes; });
    port.sent.clear();
    // 0xFFFF0000 is 65536 ms below the 32-bit limit, so the tick count wraps about 65 s into the
    // hour. The counts prove the period survives that wrap.
    desktop.tickCount = 0xFFFF0000u;
    AutoSaver saver(desktop.tickCount);
    std::vector<int> saves = Run(saver, 3600);
    ASSERT_EQ(c.savesInAnHour, saves.size()) << c.minutes;
    EXPECT_EQ(0, saves[0]);
    if (saves.size() > 1) {
      EXPECT_EQ(60 * std::max(1, c.minutes), saves[1] - saves[0]) << c.minutes;
    }
    EXPECT_EQ("query 120 0 @7", port.sent[0]);
  }
}

TEST_F(AutoSaveTest, ANewPeriodAppliesAtOnceAndSwitchingOffEndsTheWorker) {
  Set([](TSettings& s) { s.Timer.AutoSavePlsTime = 60; });
  AutoSaver saver(desktop.tickCount);
  std::vector<int> saves = Run(saver, 400, [&](int t) {
    if (t == 100) Set([](TSettings& s) { s.Timer.AutoSavePlsTime = 1; });
    if (t == 200) Set([](TSettings& s) { s.Timer.AutoSavePls = false; });
  });
  // The first save is at 0. At 100 the one-minute period applies at once, because 100 s have
  // already passed. The next save is at 160, and at 200 the worker stops, before 220.
  EXPECT_EQ((std::vector<int>{0, 100, 160}), saves);
}

}  // namespace
