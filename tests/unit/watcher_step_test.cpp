/*
 * Drives a StatusWatcher through the PlayerFixture's port double. SetUp answers the status and
 * playlist-position queries from the fixture's status and pos fields. Each title set by Title is
 * placed in port memory at the address the title query returns for that entry. Each test then
 * calls Poll, which hands the watcher the current settings, a settings-load count and the
 * fixture's link and desktop. The tests check the tray statuses and hot-info entries the desktop
 * double records, and what the watcher reports it last showed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "actions/watcher_step.h"
#include "player_doubles.h"

using namespace player_test;
using Sent = std::vector<std::string>;

namespace {

// A player whose status, playlist position and titles the test sets.
class WatcherTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    Set([](TSettings& s) { s.ShowWinampStatus = true; s.ShowInfoOnPlay = true; });
    port.Answer(124, 10);
    port.answers[125] = [this](int32_t) { return pos; };
    port.answers[104] = [this](int32_t) { return status; };
    // An entry with a title answers the address Title stored it at, 0x1000 + 0x100 * index, so
    // entry 3 gives 0x1300; any entry without a title answers 0.
    port.answers[212] = [this](int32_t i) { return titles.count(i) ? 0x1000 + 0x100 * i : 0; };
  }
  void Title(int32_t at, const std::string& title) {
    titles[at] = title;
    // The appended NUL marks where the title ends in port memory.
    port.memory[0x1000 + 0x100 * at] = title + std::string(1, '\0');
  }
  // A loads value that differs from the count the watcher was built with counts as a reload of the
  // settings; the default 0 matches watchers built with 0.
  bool Poll(StatusWatcher& w, uint32_t loads = 0) { return w.Poll(*settings.Current(), loads, link, desktop); }

  int32_t status = 0, pos = 0;
  std::map<int32_t, std::string> titles;
};

TEST_F(WatcherTest, TheIconFollowsThePlayersStatusChangingOnlyWhenItChanges) {
  struct {
    int32_t status;  // PlayerNotRunning: no player window
    std::vector<TrayStatus> set;
  } passes[] = {
      {PlayerNotRunning, {}},  // a new watcher assumes the program's own icon
      {1, {TrayStatus::Play}},  {1, {}},
      {3, {TrayStatus::Pause}}, {0, {TrayStatus::Stop}},
      {2, {TrayStatus::Stop}},  // any other status is "stopped" too
      {PlayerNotRunning, {TrayStatus::Main}},
      {1, {TrayStatus::Play}},
  };
  StatusWatcher watcher(0, {});
  std::vector<TrayStatus> expected;
  // Expected statuses accumulate because desktop.trayStatuses keeps every icon ever set, so a pass
  // with an empty set must add nothing.
  for (const auto& p : passes) {
    if (p.status == PlayerNotRunning) NoPlayer();
    else port.windows[kClass] = kWindow;
    status = p.status;
    EXPECT_TRUE(Poll(watcher));
    // Going from 0 to 2 adds a second Stop: the icon is set on each change of status, even when
    // the icon it maps to stays the same.
    expected.insert(expected.end(), p.set.begin(), p.set.end());
    EXPECT_EQ(expected, desktop.trayStatuses) << "status " << p.status;
    EXPECT_EQ(p.status, watcher.LastStatus());
  }
}

TEST_F(WatcherTest, AReloadOfTheSettingsSetsTheIconAgainUnlessTheStatusIsZero) {
  StatusWatcher watcher(7, {});
  status = 1;
  // The same count the watcher was built with means no reload, so only the change of status sets
  // Play.
  Poll(watcher, 7);
  Poll(watcher, 8);  // the settings were loaded
  EXPECT_EQ((std::vector<TrayStatus>{TrayStatus::Play, TrayStatus::Play}), desktop.trayStatuses);
  status = 0;
  Poll(watcher, 8);
  // A reload while the status is 0 sets nothing, so the list stays at Play, Play, Stop.
  Poll(watcher, 9);
  EXPECT_EQ(TrayStatus::Stop, desktop.trayStatuses.back());
  EXPECT_EQ(3u, desktop.trayStatuses.size());
}

TEST_F(WatcherTest, WithTheStatusSettingOffTheIconIsTheProgramsOwnAndNoTitleIsRead) {
  StatusWatcher watcher(0, {});
  status = 1;
  Poll(watcher);
  Set([](TSettings& s) { s.ShowWinampStatus = false; s.ShowInfoOnPlay = false; });
  // With neither setting the watcher ends, leaving the program's icon.
  EXPECT_FALSE(Poll(watcher));
  EXPECT_EQ((std::vector<TrayStatus>{TrayStatus::Play, TrayStatus::Main}), desktop.trayStatuses);

  StatusWatcher second(0, {});
  Set([](TSettings& s) { s.ShowWinampStatus = false; s.ShowInfoOnPlay = true; });
  Title(3, "Song");
  pos = 3;
  desktop.trayStatuses.clear();
  // With info-on-play alone, a title is shown but the tray icon is never touched.
  Poll(second);
  Poll(second);
  EXPECT_TRUE(desktop.trayStatuses.empty());
  EXPECT_EQ(1u, desktop.hotInfo.size());

  Set([](TSettings& s) { s.ShowWinampStatus = true; s.ShowInfoOnPlay = false; });
  port.sent.clear();
  Poll(second);
  // With the status setting alone, the status query is the only one sent, so neither position nor
  // title is read.
  EXPECT_EQ((Sent{"query 104 0 @7"}), port.sent);
  EXPECT_EQ((std::vector<TrayStatus>{TrayStatus::Play}), desktop.trayStatuses);
}

TEST_F(WatcherTest, ATitleIsShownOnlyWhenBothTheTitleAndThePositionChanged) {
  struct {
    const char* title;
    int32_t pos;
    bool shown;
  } cases[] = {
      {"Old", 2, false},
      {"Old", 5, false},  // the same title elsewhere in the list
      {"New", 2, false},  // a stream that changes its title
      {"New", 5, true},
  };
  for (const auto& c : cases) {
    desktop.hotInfo.clear();
    // Each case starts from a watcher that last showed "Old" at position 2, so it differs from
    // that in title, position or both.
    StatusWatcher watcher(0, {"Old", 2});
    pos = c.pos;
    Title(c.pos, c.title);
    Poll(watcher);
    if (c.shown) {
      EXPECT_EQ((std::vector<std::pair<std::string, int>>{{c.title, 1}}), desktop.hotInfo);
      EXPECT_EQ(c.title, watcher.Shown().LastShownTitle);
      EXPECT_EQ(c.pos, watcher.Shown().LastShownPos);
    } else {
      EXPECT_TRUE(desktop.hotInfo.empty()) << c.title << " at " << c.pos;
      EXPECT_EQ("Old", watcher.Shown().LastShownTitle);
    }
  }
}

TEST_F(WatcherTest, ATrackChangeWhileTheTitleIsReadShowsTheNewTitleNotTheOld) {
  StatusWatcher watcher(0, {});
  Title(0, "First");
  Title(1, "Second");
  // The player moves on right after it has answered the title of the entry before.
  port.answers[212] = [this](int32_t i) {
    pos = 1;
    return 0x1000 + 0x100 * i;
  };
  Poll(watcher);
  Poll(watcher);
  // Only "Second" is expected, and only once, so the title read for the position that was just
  // left is never shown.
  EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"Second", 1}}), desktop.hotInfo);
}

TEST_F(WatcherTest, TheFirstEntryAtStartIsNotShownTheNextOneIsOnceAndNoPlayerShowsNothing) {
  StatusWatcher watcher(0, {});
  Title(0, "First");
  Title(1, "Second");
  // The entry playing when the watcher starts is not shown.
  Poll(watcher);
  EXPECT_TRUE(desktop.hotInfo.empty());
  pos = 1;
  Poll(watcher);
  // A second pass at the same entry adds no second hot-info entry.
  Poll(watcher);
  EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"Second", 1}}), desktop.hotInfo);

  NoPlayer();
  Poll(watcher);
  Poll(watcher);
  EXPECT_EQ(1u, desktop.hotInfo.size());
  // Without a player, the last shown title and position go back to empty and 0.
  EXPECT_EQ("", watcher.Shown().LastShownTitle);
  EXPECT_EQ(0, watcher.Shown().LastShownPos);
}

// A pass hands on what it read for the tooltip, so that the tooltip need not ask again: the
// track with info-on-play, "no player" always, nothing when it read only the status.
TEST_F(WatcherTest, APassHandsOnTheTrackItReadForTheTooltip) {
  Title(4, "Artist - Song");
  pos = 4;
  status = 1;
  StatusWatcher watcher(0, {});
  Poll(watcher);
  ASSERT_TRUE(watcher.Track());
  EXPECT_TRUE(watcher.Track()->playerRunning);
  EXPECT_EQ(4, watcher.Track()->position);
  EXPECT_EQ("Artist - Song", watcher.Track()->title);

  Set([](TSettings& s) { s.ShowInfoOnPlay = false; });
  Poll(watcher);
  // Without info-on-play the pass reads only the status and hands on no track.
  EXPECT_FALSE(watcher.Track());

  NoPlayer();
  Poll(watcher);
  ASSERT_TRUE(watcher.Track());
  EXPECT_FALSE(watcher.Track()->playerRunning);
}

}  // namespace
