// The web remote's view of the player over the real player link, against the port double.
#include <gtest/gtest.h>

#include "player/player_link.h"
#include "player_doubles.h"
#include "remote/player_view.h"
#include "settings_test_support.h"

using namespace player_test;
using Sent = std::vector<std::string>;

namespace {

// The view sends its commands and queries through the fixture's port double, whose sent and reads
// logs the tests compare, and runs its timers on parts.workers.
class RemoteViewTest : public PlayerFixture {
 protected:
  LinkPlayerView view{actions, parts.workers};
};

TEST_F(RemoteViewTest, TheTrackFormSelectsStopsAndPlays) {
  // Track n goes to the player as the zero-based position n - 1, so 5 becomes 4 and 0 becomes -1,
  // followed by two commands in this order.
  view.PlayTrackNumber(5);
  EXPECT_EQ((Sent{"query 121 4 @7", "cmd 40047 @7", "cmd 40045 @7"}), port.sent);
  port.sent.clear();
  view.PlayTrackNumber(0);
  EXPECT_EQ((Sent{"query 121 -1 @7", "cmd 40047 @7", "cmd 40045 @7"}), port.sent);
}

// Each action number sends one command; 0 and 23 send nothing.
TEST_F(RemoteViewTest, CommandsRunTheCatalogueOperations) {
  const std::pair<int, Sent> cases[] = {
      {1, {"cmd 40045 @7"}}, {5, {"cmd 40048 @7"}}, {12, {"cmd 40023 @7"}}, {21, {"cmd 40144 @7"}}, {0, {}}, {23, {}},
  };
  for (const auto& c : cases) {
    port.sent.clear();
    view.RunAction(c.first);
    EXPECT_EQ(c.second, port.sent) << c.first;
  }
}

// Every read sends query 120 and records one sleep of 100 on the desktop double before looking for
// winamp.m3u in the folder the path setting names; a missing file fails the read and empties the
// caller's string.
TEST_F(RemoteViewTest, ThePlaylistFileIsWrittenAwaitedAndRead) {
  settings_test::TempFolder folder;
  Set([&](TSettings& s) { s.WinAmpPath = folder.Path(); });
  std::string content = "stale";
  EXPECT_FALSE(view.ReadPlaylistFile(content));
  EXPECT_EQ("", content);
  EXPECT_EQ((Sent{"query 120 0 @7"}), port.sent);
  EXPECT_EQ(std::vector<unsigned>{100}, desktop.sleeps);

  folder.Write("winamp.m3u", "#EXTM3U\r\n#EXTINF:1,a\r\n");
  EXPECT_TRUE(view.ReadPlaylistFile(content));
  EXPECT_EQ("#EXTM3U\r\n#EXTINF:1,a\r\n", content);
}

// The head fills exactly kPlaylistFileLimit bytes, so every byte written after it, "beyond"
// included, is dropped.
TEST_F(RemoteViewTest, APlaylistFileBeyondItsBoundIsReadOnlyUpToTheBound) {
  settings_test::TempFolder folder;
  Set([&](TSettings& s) { s.WinAmpPath = folder.Path(); });
  std::string head = "#EXTM3U\r\n#EXTINF:1,a\r\na.mp3\r\n";
  head += std::string(kPlaylistFileLimit - head.size(), 'x');
  folder.Write("winamp.m3u", head + "\r\n#EXTINF:1,beyond\r\nbeyond.mp3\r\n");
  std::string content;
  ASSERT_TRUE(view.ReadPlaylistFile(content));
  EXPECT_EQ(kPlaylistFileLimit, content.size());
  // Compared as a bool so that a failure does not print the whole text.
  EXPECT_TRUE(content == head);  // not printed: 16 MiB
  EXPECT_EQ(std::string::npos, content.find("beyond"));
}

TEST_F(RemoteViewTest, TitlesAreCopiedOnlyAsFarAsTheirEnd) {
  // The title lives at 0x1000 = 4096 in the player's memory. Copies start with 256 bytes and grow
  // to 1024 and 4096 until a zero byte turns up or 8192 bytes are read: for 9000 bytes the fourth
  // copy is cut to 2816, since 256 + 1024 + 4096 + 2816 = 8192.
  port.Answer(212, 0x1000);
  struct {
    const char* name;
    std::string region;
    std::string title;
    Sent copies;
  } cases[] = {
      {"short", std::string("Some Song\0junk", 14), "Some Song", {"copy 4096 256"}},
      {"ends where the memory ends", "Some Song", "Some Song", {"copy 4096 256"}},
      {"longer than a step", std::string(300, 'x') + '\0', std::string(300, 'x'), {"copy 4096 256", "copy 4352 1024"}},
      {"no end within 8192 bytes", std::string(9000, 'y'), std::string(8192, 'y'),
       {"copy 4096 256", "copy 4352 1024", "copy 5376 4096", "copy 9472 2816"}},
  };
  for (const auto& c : cases) {
    port.memory[0x1000] = c.region;
    port.reads.clear();
    EXPECT_EQ(c.title, view.TitleAt(3)) << c.name;
    Sent copies;
    for (const std::string& read : port.reads)
      if (read.rfind("copy", 0) == 0) copies.push_back(read);
    EXPECT_EQ(c.copies, copies) << c.name;
  }
  EXPECT_EQ("query 212 3 @7", port.sent.back());
  // When the player's memory cannot be opened the title is "".
  port.memoryOpens = false;
  EXPECT_EQ("", view.TitleAt(3));
}

// The player answers its own numbers: 1 playing, 3 paused, anything else stopped.
TEST_F(RemoteViewTest, ThePlayersStatusNumbersBecomeStates) {
  const std::pair<int32_t, PlayerState> cases[] = {
      {1, PlayerState::Playing}, {3, PlayerState::Paused}, {0, PlayerState::Stopped}, {7, PlayerState::Stopped},
  };
  for (const auto& c : cases) {
    port.Answer(104, c.first);
    EXPECT_EQ(c.second, view.State()) << c.first;
  }
}

// Without a player each query returns its fixed value, the steps report false and nothing reaches
// the port or the desktop.
TEST_F(RemoteViewTest, WithoutAPlayerTheQueriesGiveTheirFixedValues) {
  NoPlayer();
  EXPECT_EQ(PlayerState::NotRunning, view.State());
  EXPECT_EQ(0, view.ListPos());
  EXPECT_EQ("", view.TitleAt(0));
  EXPECT_EQ("", view.VersionText());
  EXPECT_EQ(-1, view.PlayedMs());
  EXPECT_EQ(-1, view.TrackSeconds());
  EXPECT_FALSE(view.StepVolume(true));
  EXPECT_FALSE(view.StepSeek(false));
  EXPECT_TRUE(port.sent.empty());
  EXPECT_TRUE(desktop.boxes.empty()) << "the API tells the browser, not the desktop";
}

// The player's own single steps: one volume command each, where the VolUp action sends three.
TEST_F(RemoteViewTest, TimesAndSingleSteps) {
  // Played time and track length share query 105, told apart by the argument 0 or 1.
  port.Answer(105, 73000);
  EXPECT_EQ(73000, view.PlayedMs());
  EXPECT_TRUE(view.StepVolume(true));
  EXPECT_TRUE(view.StepVolume(false));
  EXPECT_TRUE(view.StepSeek(true));
  EXPECT_TRUE(view.StepSeek(false));
  EXPECT_EQ((Sent{"query 105 0 @7", "cmd 40058 @7", "cmd 40059 @7", "cmd 40148 @7", "cmd 40144 @7"}), port.sent);
  port.sent.clear();
  view.TrackSeconds();
  EXPECT_EQ((Sent{"query 105 1 @7"}), port.sent);
}

// Armed from the API, a timer takes the values given, not those of the settings file, and the
// state shows it armed until it is disarmed.
TEST_F(RemoteViewTest, TimersArmWithTheValuesGivenAndDisarm) {
  // The settings file holds other timer values, which arming from the API must neither use nor
  // change.
  folder.Write("Quorlin.ini", "[Timer]\r\nMinToAction=2\r\nAction=7\r\n");
  ASSERT_TRUE(view.ArmCountdown(45, 20));
  ASSERT_TRUE(view.ArmClock("06:30", 3));
  TimerState timers = view.Timers();
  EXPECT_TRUE(timers.countdownArmed && timers.clockArmed);
  EXPECT_EQ(45, timers.minutes);
  EXPECT_EQ("06:30", timers.time);
  // The clock was armed last, with action 3, and the countdown reports 3 as well.
  EXPECT_EQ(3, timers.action) << "the two timers share their action";
  EXPECT_TRUE(parts.workers.Running().countdown && parts.workers.Running().clock);
  // Arming again replaces the running countdown.
  ASSERT_TRUE(view.ArmCountdown(5, 4));
  EXPECT_EQ(5, view.Timers().minutes);
  // Disarm(false) stops the countdown only; Disarm(true) stops the clock.
  view.Disarm(false);
  view.Disarm(false);  // twice is harmless
  timers = view.Timers();
  EXPECT_FALSE(timers.countdownArmed);
  EXPECT_TRUE(timers.clockArmed);
  view.Disarm(true);
  EXPECT_FALSE(view.Timers().clockArmed);
  EXPECT_EQ("[Timer]\r\nMinToAction=2\r\nAction=7\r\n", folder.Read("Quorlin.ini")) << "the file is untouched";
  EXPECT_TRUE(desktop.boxes.empty());
}

// Macros.txt is looked for on each call, so a file written later is found.
TEST_F(RemoteViewTest, TheMacroFileIsLookedForInTheProgramFolder) {
  EXPECT_FALSE(view.MacroFileFound());
  folder.Write("Macros.txt", "action 1\r\n");
  EXPECT_TRUE(view.MacroFileFound());
}

}  // namespace
