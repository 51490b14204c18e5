// The pages byte for byte, and the playlist file's reading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/player_link.h"
#include "remote/m3u.h"
#include "remote/pages.h"
#include "remote_doubles.h"
#include "remote_page_texts.h"

using namespace remote_test;
using namespace remote_texts;

namespace {

TEST(RemotePagesTest, FramesetEscapesTheHostName) {
  RecordingConnection s;
  SendFramesetPage(s, "pc<1>&'\"");
  EXPECT_EQ(
      "<html><head><title>Quorlin > Connected to : pc&lt;1&gt;&amp;&#39;&quot;</title></head>"
      "<frameset cols=\"205,*\" border=\"0\" frameborder=\"0\">"
      "<frame name=\"rleft\" scrolling=\"no\" noresize target=\"rleft\" src=\"Navigation\">"
      "<frameset rows=\"100%,*\"><frame name=\"rright\" src=\"Info\">"
      "</frameset><noframes><body><p>This page uses frames, but your browser doesnt support them.</p>"
      "</body></noframes></frameset></html>",
      s.sent);
}

TEST(RemotePageTextsTest, TheLinksOnAnyAddressAreTheLiteralOnes) {
  EXPECT_EQ(kLinks, remote_texts::LinksAt("http://192.168.1.5:8080"));
}

TEST(RemotePagesTest, StatusPageOfAPlayingPlayer) {
  RecordingConnection s;
  PlayerViewDouble player;
  player.position = 1;
  player.title = "<script>alert('x')</script> & more";
  SendStatusPage(s, player, "8080");
  EXPECT_EQ(kStatusHead +
                "Status : <font color=#00FF00>Played</font><br>"
                "Winamp Version : <font color=#00FF00>2.091</font><br>"
                "PlayList Count : <font color=#00FF00>3</font><br>"
                "Repeat : <font color=#FF0000>Off</font><br>"
                "Shuffle : <font color=#FF0000>Off</font><br>"
                "Volume : <font color=#00FF00>78 %</font><br>"
                "Now played : <font color=#00FF00>2. &lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; more</font><br>" +
                kLinks,
            s.sent);
  EXPECT_EQ(1, player.statusAsked);
  EXPECT_EQ(std::vector<int32_t>{1}, player.titlesAsked);
}

TEST(RemotePagesTest, StatusPageWithoutAPlayerShowsOnlyItsLine) {
  RecordingConnection s;
  PlayerViewDouble player;
  player.status = PlayerNotRunning;
  SendStatusPage(s, player, "8080");
  EXPECT_EQ(kStatusHead + "Status : <font color=#FF0000>Not runned</font><br>" + kLinks, s.sent);
}

// The status lines between "Status" and "Now played" change with the player's answers.
TEST(RemotePagesTest, StatusColoursFollowTheAnswers) {
  struct Case {
    int32_t status, repeat, shuffle, volume;
    std::string expected;
  };
  const Case cases[] = {
      {3, 0x100, 1, 34, "<font color=#FFFF00>Paused|Repeat : <font color=#FF0000>Off|Shuffle : <font color=#00FF00>On|Volume : <font color=#FF0000>34 %"},
      {0, 0x1FF, 0, 35, "<font color=#FF0000>Stopped|Repeat : <font color=#00FF00>On|Shuffle : <font color=#FF0000>Off|Volume : <font color=#FFFF00>35 %"},
      {7, 0, 0, 64, "<font color=#FF0000>Stopped|Repeat : <font color=#FF0000>Off|Shuffle : <font color=#FF0000>Off|Volume : <font color=#FFFF00>64 %"},
      {1, 0, 0, 65, "<font color=#00FF00>Played|Repeat : <font color=#FF0000>Off|Shuffle : <font color=#FF0000>Off|Volume : <font color=#00FF00>65 %"},
      {1, 0, 0, 100, "<font color=#00FF00>Played|Repeat : <font color=#FF0000>Off|Shuffle : <font color=#FF0000>Off|Volume : <font color=#00FF00>100 %"},
      {1, 0, 0, 101, "<font color=#00FF00>Played|Repeat : <font color=#FF0000>Off|Shuffle : <font color=#FF0000>Off"},
      {1, 0, 0, 0x164, "<font color=#00FF00>Played|Repeat : <font color=#FF0000>Off|Shuffle : <font color=#FF0000>Off|Volume : <font color=#00FF00>100 %"},
  };
  for (const Case& c : cases) {
    RecordingConnection s;
    PlayerViewDouble player;
    player.status = c.status;
    player.repeat = c.repeat;
    player.shuffle = c.shuffle;
    player.volume = c.volume;
    SendStatusPage(s, player, "1");
    std::string lines;
    for (const std::string& piece : s.pieces) {
      if (piece.rfind("Status : ", 0) == 0) lines += piece.substr(9, piece.find("</font>") - 9) + "|";
      for (const char* label : {"Repeat : ", "Shuffle : ", "Volume : "})
        if (piece.rfind(label, 0) == 0) lines += piece.substr(0, piece.find("</font>")) + "|";
    }
    EXPECT_EQ(c.expected, lines.substr(0, lines.empty() ? 0 : lines.size() - 1)) << c.status << " " << c.volume;
  }
}

TEST(RemotePagesTest, EmptyPlaylistShowsPositionOneWithAnEmptyTitle) {
  RecordingConnection s;
  PlayerViewDouble player;
  player.length = 0;
  SendStatusPage(s, player, "8080");
  EXPECT_NE(std::string::npos, s.sent.find("PlayList Count : <font color=#00FF00>0</font><br>"));
  EXPECT_NE(std::string::npos, s.sent.find("Now played : <font color=#00FF00>1. </font><br>"));
  EXPECT_TRUE(player.titlesAsked.empty());
}

TEST(RemotePagesTest, PlaylistPageMarksTheCurrentEntryAndAsksItsPositionOnce) {
  RecordingConnection s;
  PlayerViewDouble player;
  player.position = 1;
  player.playlist =
      "#EXTM3U\r\n#EXTINF:185,Alpha & Beta\r\nC:\\a.mp3\r\n#EXTINF:59,<Gamma>\r\nC:\\g.mp3\r\n"
      "#EXTINF:-1,Radio\r\nhttp://radio\r\n";
  SendPlaylistPage(s, player, "8080");
  EXPECT_EQ(kPlaylistHead +
                "<a target=\"_top\" href=\"http://192.168.1.5:8080/?c=1&n=1\">1. Alpha &amp; Beta (3:05)</a><br>\r\n"
                "<b><a target=\"_top\" href=\"http://192.168.1.5:8080/?c=1&n=2\">2. &lt;Gamma&gt; (0:59)</a></b><br>\r\n"
                "<a target=\"_top\" href=\"http://192.168.1.5:8080/?c=1&n=3\">3. Radio (0:-1)</a><br>\r\n" +
                kPlaylistTail,
            s.sent);
  EXPECT_EQ(1, player.positionAsked);
}

TEST(RemotePagesTest, PlaylistPageOfAnEmptyFile) {
  RecordingConnection s;
  PlayerViewDouble player;
  SendPlaylistPage(s, player, "8080");
  EXPECT_EQ(kPlaylistHead + kPlaylistTail, s.sent);
}

// Huge, long-lined or binary playlist files give a page of bounded size that says it is cut.
TEST(RemotePagesTest, PlaylistPageIsBoundedWhateverTheFileHolds) {
  auto entryLine = [](int n, const std::string& title) {
    return "<a target=\"_top\" href=\"http://192.168.1.5:8080/?c=1&n=" + std::to_string(n) + "\">" +
           std::to_string(n) + ". " + title + " (0:01)</a><br>\r\n";
  };
  const std::string note = "<br>(50000 entries shown: the rest of the playlist is left out.)<br>\r\n";
  std::string many;
  for (int i = 0; i < kPlaylistEntryLimit + 1; ++i) many += "#EXTINF:1,t\r\n";
  struct Case {
    const char* what;
    std::string playlist;
    std::string firstEntry, lastEntry;
    bool noted;
  } cases[] = {
      {"one entry beyond the count", many, entryLine(1, "t"), entryLine(50000, "t") + note, true},
      {"a title cut", "#EXTINF:1," + std::string(5000, '"'), "", entryLine(1, [] {
         std::string q;
         for (size_t i = 0; i < kPlaylistTitleLimit; ++i) q += "&quot;";
         return q;
       }()), false},
      {"binary bytes", std::string("#EXTINF:1,a\0b\x1A\xFF", 15), "", entryLine(1, std::string("a\0b\x1A\xFF", 5)), false},
  };
  for (const Case& c : cases) {
    RecordingConnection s;
    PlayerViewDouble player;
    player.position = -1;
    player.playlist = c.playlist;
    SendPlaylistPage(s, player, "8080");
    ASSERT_EQ(0u, s.sent.find(kPlaylistHead)) << c.what;
    const std::string body = s.sent.substr(kPlaylistHead.size(), s.sent.size() - kPlaylistHead.size() - kPlaylistTail.size());
    EXPECT_EQ(kPlaylistTail, s.sent.substr(s.sent.size() - kPlaylistTail.size())) << c.what;
    EXPECT_EQ(0u, body.find(c.firstEntry)) << c.what;
    EXPECT_EQ(c.lastEntry, body.substr(body.size() - std::min(body.size(), c.lastEntry.size()))) << c.what;
    EXPECT_EQ(c.noted, body.find("left out") != std::string::npos) << c.what;
  }

  // Long titles reach the page's byte bound before the entry count; a file read up to its bound
  // is noted as cut even when its entries all fit.
  std::string longTitles;
  for (int i = 0; i < 20000; ++i) longTitles += "#EXTINF:1," + std::string(2000, '<') + "\n";
  std::string fullFile = "#EXTINF:1,t\n" + std::string(kPlaylistFileLimit - 12, '#');
  for (const std::string& playlist : {longTitles, fullFile}) {
    RecordingConnection s;
    PlayerViewDouble player;
    player.playlist = playlist;
    SendPlaylistPage(s, player, "8080");
    EXPECT_LT(s.sent.size(), kPlaylistPageLimit + 2 * kPlaylistTitleLimit * 6);
    EXPECT_NE(std::string::npos, s.sent.find(" entries shown: the rest of the playlist is left out.)"));
  }
}

TEST(RemotePagesTest, MissingPlaylistFile) {
  RecordingConnection s;
  PlayerViewDouble player;
  player.playlistReadable = false;
  SendPlaylistPage(s, player, "8080");
  EXPECT_EQ("<html><head><base target=\"_rright\"></head><body bgcolor=#000000>" + kMeta +
                "<p align=\"center\"><font color=#FF0000> Cannot find winamp.m3u, please select path to Winamp !.</p></html>",
            s.sent);
}

TEST(RemotePagesTest, LoginPageWithAndWithoutTheFailureNote) {
  RecordingConnection plain, failed;
  SendLoginPage(plain, false);
  SendLoginPage(failed, true);
  EXPECT_EQ(kLoginPage, plain.sent);
  EXPECT_EQ(kFailedLoginPage, failed.sent);
}

TEST(M3uTest, ReadsEntriesWhateverTheLineEnds) {
  struct Case {
    const char* name;
    std::string content;
    std::vector<std::pair<int32_t, std::string>> entries;
  };
  const Case cases[] = {
      {"CR LF", "#EXTM3U\r\n#EXTINF:185,A, B\r\nC:\\a.mp3\r\n#EXTINF:7,C\r\n", {{185, "A, B"}, {7, "C"}}},
      {"LF", "#EXTM3U\n#EXTINF:185,A\nx\n#EXTINF:7,C", {{185, "A"}, {7, "C"}}},
      {"last line CR without LF", "#EXTINF:7,C\r", {{7, "C"}}},
      {"no #EXTINF lines", "#EXTM3U\r\nC:\\a.mp3\r\nC:\\b.mp3\r\n", {}},
      {"empty file", "", {}},
      {"no comma: no length, the whole line", "#EXTINF:185 Alpha\r\n", {{0, "#EXTINF:185 Alpha"}}},
      {"other letters after #EXTINF count", "#EXTINFO:12,Odd\r\n", {{0, "Odd"}}},
      {"comma before the number", "#EXTINF,x\r\n", {{0, "x"}}},
      {"only seven characters", "#EXTINF\r\n#EXTIN\r\n", {{0, "#EXTINF"}}},
      {"lower case is not an entry", "#extinf:5,a\r\n", {}},
      {"empty title", "#EXTINF:5,\r\n", {{5, ""}}},
      {"stream length", "#EXTINF:-1,Radio\r\n", {{-1, "Radio"}}},
      {"blank lines", "\r\n\n#EXTINF:3,a\r\n\r\n", {{3, "a"}}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<int32_t, std::string>> got;
    ForEachM3uEntry(c.content, [&](const M3uEntry& e) {
      got.emplace_back(e.seconds, e.title);
      return true;
    });
    EXPECT_EQ(c.entries, got) << c.name;
  }
}

TEST(M3uTest, DurationsTruncateTowardZero) {
  const std::pair<int32_t, const char*> cases[] = {
      {185, "3:05"}, {59, "0:59"}, {600, "10:00"}, {0, "0:00"}, {-1, "0:-1"}, {-65, "-1:-5"},
      {INT32_MAX, "35791394:07"}, {INT32_MIN, "-35791394:-8"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.second, M3uDuration(c.first)) << c.first;
}

}  // namespace
