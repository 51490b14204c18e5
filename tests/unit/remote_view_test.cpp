// The web remote's view of the player over the real player link, against the port double.
#include <gtest/gtest.h>

#include "player/player_link.h"
#include "player_doubles.h"
#include "remote/player_view.h"
#include "settings_test_support.h"

using namespace player_test;
using Sent = std::vector<std::string>;

namespace {

class RemoteViewTest : public PlayerFixture {
 protected:
  LinkPlayerView view{actions};
};

TEST_F(RemoteViewTest, TheTrackFormSelectsStopsAndPlays) {
  view.PlayTrackNumber(5);
  EXPECT_EQ((Sent{"query 121 4 @7", "cmd 40047 @7", "cmd 40045 @7"}), port.sent);
  port.sent.clear();
  view.PlayTrackNumber(0);
  EXPECT_EQ((Sent{"query 121 -1 @7", "cmd 40047 @7", "cmd 40045 @7"}), port.sent);
}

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

TEST_F(RemoteViewTest, APlaylistFileBeyondItsBoundIsReadOnlyUpToTheBound) {
  settings_test::TempFolder folder;
  Set([&](TSettings& s) { s.WinAmpPath = folder.Path(); });
  std::string head = "#EXTM3U\r\n#EXTINF:1,a\r\na.mp3\r\n";
  head += std::string(kPlaylistFileLimit - head.size(), 'x');
  folder.Write("winamp.m3u", head + "\r\n#EXTINF:1,beyond\r\nbeyond.mp3\r\n");
  std::string content;
  ASSERT_TRUE(view.ReadPlaylistFile(content));
  EXPECT_EQ(kPlaylistFileLimit, content.size());
  EXPECT_TRUE(content == head);  // not printed: 16 MiB
  EXPECT_EQ(std::string::npos, content.find("beyond"));
}

TEST_F(RemoteViewTest, TitlesAreCopiedOnlyAsFarAsTheirEnd) {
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

TEST_F(RemoteViewTest, WithoutAPlayerTheQueriesGiveTheirFixedValues) {
  NoPlayer();
  EXPECT_EQ(PlayerState::NotRunning, view.State());
  EXPECT_EQ(0, view.ListPos());
  EXPECT_EQ("", view.TitleAt(0));
  EXPECT_EQ("", view.VersionText());
  EXPECT_TRUE(desktop.boxes.empty());
}

}  // namespace
