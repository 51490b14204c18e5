// The workers on their own threads: arming and disarming from the menu's entries, starting and
// ending with the settings, and stopping at shutdown.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "actions/workers.h"
#include "workers_fixture.h"

using namespace workers_test;

namespace {

class WorkersTest : public WorkersFixture {
 protected:
  void SetUp() override {
    WorkersFixture::SetUp();
    port.answers[120] = [this](int32_t) { return ++saves, 1; };
  }
  std::atomic<int> saves{0};
};

TEST_F(WorkersTest, ArmingReadsTheFileAndDisarmingBeforeTheMomentRunsAndSavesNothing) {
  SetIni("Timer", "MinToAction", "3");
  SetIni("Timer", "Action", "5");
  parts.workers.ToggleCountdownTimer();
  EXPECT_TRUE(settings.Current()->Timer.ActionAfterTimeOn);
  EXPECT_EQ(3, settings.Current()->Timer.MinToAction);
  EXPECT_EQ(5, settings.Current()->Timer.Action);
  EXPECT_TRUE(parts.workers.Running().countdown);

  parts.workers.ToggleCountdownTimer();
  EXPECT_FALSE(settings.Current()->Timer.ActionAfterTimeOn);
  EXPECT_FALSE(parts.workers.Running().countdown);
  EXPECT_TRUE(parts.StopThreads(10000).empty());
  EXPECT_TRUE(port.sent.empty());
  EXPECT_FALSE(SettingsSaved());
}

TEST_F(WorkersTest, ArmingWithoutASettingsFileTakesTheDefaultsAndWritesNoFile) {
  Set([](TSettings& s) {
    s.Timer.MinToAction = 30;
    s.Timer.Action = 7;
    s.Timer.TimeToAction = "12:00";
  });
  std::filesystem::remove(folder.File("Quorlin.ini"));
  desktop.now = {12, 0, 0};  // neither timer reaches its moment
  parts.workers.ToggleCountdownTimer();
  parts.workers.ToggleClockTimer();
  EXPECT_EQ(1, settings.Current()->Timer.MinToAction);
  EXPECT_EQ(4, settings.Current()->Timer.Action);
  EXPECT_EQ("00:00", settings.Current()->Timer.TimeToAction);
  EXPECT_FALSE(folder.Exists("Quorlin.ini"));
}

TEST_F(WorkersTest, AnArmedTimerRunsItsActionOnItsThreadThenDisarmsAndSaves) {
  // Read from the file as it is, an action number a load of the settings would have turned into 4.
  SetIni("Timer", "MinToAction", "0");
  SetIni("Timer", "Action", "21");
  parts.workers.ToggleCountdownTimer();
  ASSERT_TRUE(Eventually([this] { return !settings.Current()->Timer.ActionAfterTimeOn; }));
  ASSERT_TRUE(Eventually([this] { return !parts.workers.Running().countdown; }));
  EXPECT_EQ(1u, port.Commands(40047).size());
  EXPECT_TRUE(SettingsSaved());
}

TEST_F(WorkersTest, ArmingAgainWhileATimerStillRunsOnlySetsTheFlag) {
  SetIni("Timer", "MinToAction", "5");
  parts.workers.ToggleCountdownTimer();
  // A reload of the settings clears the flag and leaves the timer running.
  Set([](TSettings& s) { s.Timer.ActionAfterTimeOn = false; });
  SetIni("Timer", "MinToAction", "9");
  parts.workers.ToggleCountdownTimer();
  EXPECT_TRUE(settings.Current()->Timer.ActionAfterTimeOn);
  EXPECT_EQ(5, settings.Current()->Timer.MinToAction);  // not read again
  EXPECT_TRUE(parts.workers.Running().countdown);
}

TEST_F(WorkersTest, AClockTimeInTheWrongFormShowsTheErrorOnTheTimersThreadAndDisarms) {
  SetIni("Timer", "TimeToAction", "7:30");
  parts.workers.ToggleClockTimer();
  ASSERT_TRUE(Eventually([this] { return !parts.workers.Running().clock; }));
  EXPECT_EQ("7:30", settings.Current()->Timer.TimeToAction);
  ASSERT_EQ(1u, desktop.boxes.size());
  EXPECT_EQ("Error on getting time for action\r\nPlease check settings file", desktop.boxes[0].text);
  EXPECT_FALSE(settings.Current()->Timer.ActionInTimeOn);
  EXPECT_TRUE(port.sent.empty());
}

TEST_F(WorkersTest, StartWorkersFollowsTheSettingsAndEndingTheWatcherPutsTheProgramIconBack) {
  Set([](TSettings& s) {
    s.Timer.AutoSavePls = true;
    s.Timer.AutoSavePlsTime = 5;
    s.ShowWinampStatus = true;
  });
  std::atomic<int> statusQueries{0};
  port.answers[104] = [&](int32_t) { return ++statusQueries, 1; };
  parts.workers.Start();
  EXPECT_TRUE(parts.workers.Running().autoSave);
  EXPECT_TRUE(parts.workers.Running().watcher);
  // The first save at once; the watcher's first pass sets the icon.
  EXPECT_TRUE(Eventually([&] { return saves == 1; }));
  EXPECT_TRUE(Eventually([&] { return statusQueries > 0; }));
  parts.workers.Start();  // nothing changed: nothing restarts, no second save

  Set([](TSettings& s) {
    s.Timer.AutoSavePls = false;
    s.ShowWinampStatus = false;
  });
  parts.workers.Start();  // returns once the watcher has ended
  EXPECT_FALSE(parts.workers.Running().autoSave);
  EXPECT_FALSE(parts.workers.Running().watcher);
  EXPECT_EQ(1, saves);
  EXPECT_EQ((std::vector<TrayStatus>{TrayStatus::Play, TrayStatus::Main}), desktop.trayStatuses);
}

// The tooltip follows the watcher's passes: the track playing, then a countdown armed.
TEST_F(WorkersTest, TheWatcherKeepsTheTooltipOnTheTrackAndTheArmedCountdown) {
  SetIni("Timer", "MinToAction", "12");
  SetIni("Timer", "Action", "5");
  std::atomic<int32_t> position{2};
  port.Answer(104, 1);
  port.answers[125] = [&](int32_t) { return position.load(); };
  port.answers[212] = [](int32_t index) { return 0x1000 * (index + 1); };
  port.memory[0x3000] = std::string("Third\0", 6);
  port.memory[0x4000] = std::string("Fourth\0", 7);
  auto tipShown = [this](const std::u16string& tip) {
    return Eventually([&] {
      for (const std::u16string& shown : desktop.TrayTips())
        if (shown == tip) return true;
      return false;
    });
  };
  Set([](TSettings& s) { s.ShowWinampStatus = true; });
  parts.workers.Start();
  EXPECT_TRUE(tipShown(u"3. Third"));
  position = 3;
  EXPECT_TRUE(tipShown(u"4. Fourth"));
  desktop.tickCount = 1000;
  parts.workers.ToggleCountdownTimer();
  desktop.tickCount = 1000 + 60000 + 1;  // a minute and a little gone: 11 minutes, rounded up
  EXPECT_TRUE(tipShown(u"4. Fourth\nNext Track in 11 min"));
  EXPECT_EQ(11, parts.workers.Armed().minutesLeft.value_or(-1));

  port.windows.clear();
  EXPECT_TRUE(tipShown(u"Quorlin\nNext Track in 11 min"));
  parts.workers.ToggleCountdownTimer();
  EXPECT_FALSE(parts.workers.Armed().minutesLeft.has_value());
}

TEST_F(WorkersTest, EndingTheWatcherWhileThePlayerHangsWaitsForNothingAndItsLatePassLeavesTheTrayAlone) {
  Set([](TSettings& s) { s.ShowWinampStatus = true; });
  std::mutex m;
  std::condition_variable cv;
  int queries = 0;
  bool hung = false, answer = false;
  // The first status query answers; the second hangs until the test lets it answer "playing".
  port.answers[104] = [&](int32_t) {
    std::unique_lock<std::mutex> hold(m);
    if (++queries == 1) return 3;
    hung = true;
    cv.notify_all();
    cv.wait(hold, [&] { return answer; });
    return 1;
  };
  parts.workers.Start();
  {
    std::unique_lock<std::mutex> hold(m);
    ASSERT_TRUE(cv.wait_for(hold, std::chrono::seconds(10), [&] { return hung; }));
  }
  Set([](TSettings& s) { s.ShowWinampStatus = false; });
  // Returns while the pass still hangs: the player answers only after it.
  parts.workers.Start();
  EXPECT_FALSE(parts.workers.Running().watcher);
  {
    std::lock_guard<std::mutex> hold(m);
    answer = true;
  }
  cv.notify_all();
  EXPECT_TRUE(parts.StopThreads(10000).empty());
  EXPECT_EQ((std::vector<TrayStatus>{TrayStatus::Pause, TrayStatus::Main}), desktop.trayStatuses);
}

TEST_F(WorkersTest, ShutdownWaitsABoundedTimeForAHeldTimerWhichThenNeitherDisarmsNorSaves) {
  // A timer whose action shows a box (no player) that the user leaves open.
  NoPlayer();
  std::mutex m;
  std::condition_variable cv;
  bool boxOpen = false, closeBox = false;
  desktop.onBox = [&] {
    std::unique_lock<std::mutex> hold(m);
    boxOpen = true;
    cv.notify_all();
    cv.wait(hold, [&] { return closeBox; });
  };
  SetIni("Timer", "MinToAction", "0");
  parts.workers.ToggleCountdownTimer();
  {
    std::unique_lock<std::mutex> hold(m);
    ASSERT_TRUE(cv.wait_for(hold, std::chrono::seconds(10), [&] { return boxOpen; }));
  }
  EXPECT_FALSE(parts.StopThreads(200).empty());

  {
    std::lock_guard<std::mutex> hold(m);
    closeBox = true;
  }
  cv.notify_all();
  EXPECT_TRUE(parts.StopThreads(10000).empty());
  EXPECT_TRUE(settings.Current()->Timer.ActionAfterTimeOn);
  EXPECT_FALSE(SettingsSaved());
}

}  // namespace
