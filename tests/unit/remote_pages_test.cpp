// The pages byte for byte, the snapshots they are built from, and the playlist file's reading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "remote/m3u.h"
#include "remote/pages.h"
#include "remote/player_snapshot.h"
#include "remote_doubles.h"
#include "remote_page_texts.h"

using namespace remote_test;
using namespace remote_texts;

namespace {

// Builds the older HTML pages from a player view double and compares them byte for byte with the
// expected texts. It also tests the playlist file reader the pages rest on. StatusOf and
// PlaylistOf follow a request's path: take a snapshot or playlist from the double, then render it
// with kBase as the link base. The double counts the questions it was asked, so tests also check
// that a page asks each one once or not at all. ForEachM3uEntry and M3uDuration are tested on
// their own with raw file text and second counts.
const std::string kBase = "http://192.168.1.5:8080";

// The pages as a request builds them: from snapshots of the view, links to kBase.
std::string StatusOf(PlayerViewDouble& player) {
  // The snapshot is taken before rendering, so the double's counters show only what the snapshot
  // asked.
  return StatusPage(TakeSnapshot(player), CatalogueCommands(), kBase);
}
std::string PlaylistOf(PlayerViewDouble& player) { return PlaylistPage(TakePlaylist(player), kBase); }

TEST(RemotePagesTest, FramesetEscapesTheHostName) {
  // All five special characters in the host name come back as HTML entities inside the title.
  EXPECT_EQ(
      "<html><head><title>Quorlin > Connected to : pc&lt;1&gt;&amp;&#39;&quot;</title></head>"
      "<frameset cols=\"205,*\" border=\"0\" frameborder=\"0\">"
      "<frame name=\"rleft\" scrolling=\"no\" noresize target=\"rleft\" src=\"Navigation\">"
      "<frameset rows=\"100%,*\"><frame name=\"rright\" src=\"Info\">"
      "</frameset><noframes><body><p>This page uses frames, but your browser doesnt support them.</p>"
      "</body></noframes></frameset></html>",
      FramesetPage("pc<1>&'\""));
}

TEST(RemotePageTextsTest, TheLinksOnAnyAddressAreTheLiteralOnes) {
  // For kBase's address, the links LinksAt builds must equal the stored kLinks byte for byte.
  EXPECT_EQ(kLinks, remote_texts::LinksAt("http://192.168.1.5:8080"));
}

TEST(RemotePagesTest, StatusPageOfAPlayingPlayer) {
  PlayerViewDouble player;
  player.position = 1;
  player.title = "<script>alert('x')</script> & more";
  // Position 1 shows as "2." and the title is HTML-escaped, so the script tag stays text.
  EXPECT_EQ(kStatusHead +
                "Status : <font color=#00FF00>Played</font><br>"
                "Winamp Version : <font color=#00FF00>2.091</font><br>"
                "PlayList Count : <font color=#00FF00>3</font><br>"
                "Repeat : <font color=#FF0000>Off</font><br>"
                "Shuffle : <font color=#FF0000>Off</font><br>"
                "Volume : <font color=#00FF00>78 %</font><br>"
                "Now played : <font color=#00FF00>2. &lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; more</font><br>" +
                kLinks,
            StatusOf(player));
  // Status, position and the current title are each asked once, the title by the player's position
  // 1.
  EXPECT_EQ(1, player.statusAsked);
  EXPECT_EQ(1, player.positionAsked);
  EXPECT_EQ(std::vector<int32_t>{1}, player.titlesAsked);
}

TEST(RemotePagesTest, StatusPageWithoutAPlayerShowsOnlyItsLineAndAsksNothingMore) {
  PlayerViewDouble player;
  player.state = PlayerState::NotRunning;
  // A player that is not running gives only the status line between head and links.
  EXPECT_EQ(kStatusHead + "Status : <font color=#FF0000>Not runned</font><br>" + kLinks, StatusOf(player));
  EXPECT_EQ(1, player.statusAsked);
  EXPECT_EQ(0, player.positionAsked);
  EXPECT_TRUE(player.titlesAsked.empty());
}

// The status lines between "Status" and "Now played" change with the player's answers.
TEST(RemotePagesTest, StatusColoursFollowTheAnswers) {
  struct Case {
    PlayerState state;
    int32_t repeat, shuffle, volume;
    std::string expected;
  };
  // Repeat and shuffle count only their low byte, so 0x100 is Off and 0x1FF On. Volume is red up
  // to 34, yellow from 35 to 64 and green from 65 to 100. 101 drops the line, while 0x164 shows as
  // 100, the value of its low byte 0x64.
  const Case cases[] = {
      {PlayerState::Paused, 0x100, 1, 34, "<font color=#FFFF00>Paused|Repeat : <font color=#FF0000>Off|Shuffle : <font color=#00FF00>On|Volume : <font color=#FF0000>34 %"},
      {PlayerState::Stopped, 0x1FF, 0, 35, "<font color=#FF0000>Stopped|Repeat : <font color=#00FF00>On|Shuffle : <font color=#FF0000>Off|Volume : <font color=#FFFF00>35 %"},
      {PlayerState::Stopped, 0, 0, 64, "<font color=#FF0000>Stopped|Repeat : <font color=#FF0000>Off|Shuffle : <font color=#FF0000>Off|Volume : <font color=#FFFF00>64 %"},
      {PlayerState::Playing, 0, 0, 65, "<font color=#00FF00>Played|Repeat : <font color=#FF0000>Off|Shuffle : <font color=#FF0000>Off|Volume : <font color=#00FF00>65 %"},
      {PlayerState::Playing, 0, 0, 100, "<font color=#00FF00>Played|Repeat : <font color=#FF0000>Off|Shuffle : <font color=#FF0000>Off|Volume : <font color=#00FF00>100 %"},
      {PlayerState::Playing, 0, 0, 101, "<font color=#00FF00>Played|Repeat : <font color=#FF0000>Off|Shuffle : <font color=#FF0000>Off"},
      {PlayerState::Playing, 0, 0, 0x164, "<font color=#00FF00>Played|Repeat : <font color=#FF0000>Off|Shuffle : <font color=#FF0000>Off|Volume : <font color=#00FF00>100 %"},
  };
  for (const Case& c : cases) {
    PlayerViewDouble player;
    player.state = c.state;
    player.repeat = c.repeat;
    player.shuffle = c.shuffle;
    player.volume = c.volume;
    const std::string page = StatusOf(player);
    // Each status line ends with "<br>"; the part before its "</font>" tells its value.
    std::string lines;
    // Splits the page at each <br>. A status line keeps the text after "Status : " up to
    // "</font>", a labelled line everything before "</font>", and each is followed by "|".
    for (std::size_t at = 0, end; (end = page.find("<br>", at)) != std::string::npos; at = end + 4) {
      const std::string line = page.substr(at, end - at);
      const std::size_t status = line.find("Status : ");
      if (status != std::string::npos) lines += line.substr(status + 9, line.find("</font>") - status - 9) + "|";
      for (const char* label : {"Repeat : ", "Shuffle : ", "Volume : "})
        if (line.rfind(label, 0) == 0) lines += line.substr(0, line.find("</font>")) + "|";
    }
    // Only the trailing "|" is dropped. A missing line simply leaves its part out, as in the 101
    // case.
    EXPECT_EQ(c.expected, lines.substr(0, lines.empty() ? 0 : lines.size() - 1)) << c.expected;
  }
}

TEST(RemotePagesTest, EmptyPlaylistShowsPositionOneWithAnEmptyTitle) {
  PlayerViewDouble player;
  // An empty list still shows position 1 with an empty title, and no title is asked because there
  // is no entry.
  player.length = 0;
  const std::string page = StatusOf(player);
  EXPECT_NE(std::string::npos, page.find("PlayList Count : <font color=#00FF00>0</font><br>"));
  EXPECT_NE(std::string::npos, page.find("Now played : <font color=#00FF00>1. </font><br>"));
  EXPECT_TRUE(player.titlesAsked.empty());
}

TEST(RemotePagesTest, PlaylistPageMarksTheCurrentEntryAndAsksItsPositionOnce) {
  PlayerViewDouble player;
  player.position = 1;
  // 185 s is 3:05, 59 s is 0:59 and the stream's -1 is 0:-1. Position 1 wraps the second entry in
  // <b>, and the n in each link is one-based.
  player.playlist =
      "#EXTM3U\r\n#EXTINF:185,Alpha & Beta\r\nC:\\a.mp3\r\n#EXTINF:59,<Gamma>\r\nC:\\g.mp3\r\n"
      "#EXTINF:-1,Radio\r\nhttp://radio\r\n";
  EXPECT_EQ(kPlaylistHead +
                "<a target=\"_top\" href=\"http://192.168.1.5:8080/?c=1&n=1\">1. Alpha &amp; Beta (3:05)</a><br>\r\n"
                "<b><a target=\"_top\" href=\"http://192.168.1.5:8080/?c=1&n=2\">2. &lt;Gamma&gt; (0:59)</a></b><br>\r\n"
                "<a target=\"_top\" href=\"http://192.168.1.5:8080/?c=1&n=3\">3. Radio (0:-1)</a><br>\r\n" +
                kPlaylistTail,
            PlaylistOf(player));
  // The position is asked once for the whole list, not once per entry.
  EXPECT_EQ(1, player.positionAsked);
}

TEST(RemotePagesTest, PlaylistPageOfAnEmptyFile) {
  PlayerViewDouble player;
  // An empty file gives only the head and the tail.
  EXPECT_EQ(kPlaylistHead + kPlaylistTail, PlaylistOf(player));
}

// Huge, long-lined or binary playlist files give a page of bounded size that says it is cut.
TEST(RemotePagesTest, PlaylistPageIsBoundedWhateverTheFileHolds) {
  auto entryLine = [](int n, const std::string& title) {
    return "<a target=\"_top\" href=\"http://192.168.1.5:8080/?c=1&n=" + std::to_string(n) + "\">" +
           std::to_string(n) + ". " + title + " (0:01)</a><br>\r\n";
  };
  const std::string note = "<br>(50000 entries shown: the rest of the playlist is left out.)<br>\r\n";
  std::string many;
  // One entry past kPlaylistEntryLimit: the page ends with entry 50000 and then the note.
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
    PlayerViewDouble player;
    // Position -1 keeps any entry from being bold, so the plain entryLine matches.
    player.position = -1;
    player.playlist = c.playlist;
    const std::string page = PlaylistOf(player);
    ASSERT_EQ(0u, page.find(kPlaylistHead)) << c.what;
    // body is the page between head and tail. firstEntry must start it and lastEntry end it, and
    // an empty string checks nothing.
    const std::string body = page.substr(kPlaylistHead.size(), page.size() - kPlaylistHead.size() - kPlaylistTail.size());
    EXPECT_EQ(kPlaylistTail, page.substr(page.size() - kPlaylistTail.size())) << c.what;
    EXPECT_EQ(0u, body.find(c.firstEntry)) << c.what;
    EXPECT_EQ(c.lastEntry, body.substr(body.size() - std::min(body.size(), c.lastEntry.size()))) << c.what;
    EXPECT_EQ(c.noted, body.find("left out") != std::string::npos) << c.what;
  }

  // Long titles reach the page's byte bound before the entry count; a file read up to its bound
  // is noted as cut even when its entries all fit.
  std::string longTitles;
  // Each 2000-byte title of '<' escapes to 8000 bytes, so the page's byte bound stops the list
  // well before the entry limit.
  for (int i = 0; i < 20000; ++i) longTitles += "#EXTINF:1," + std::string(2000, '<') + "\n";
  // The 12 bytes of one entry plus kPlaylistFileLimit - 12 filler bytes make a file exactly at the
  // read bound.
  std::string fullFile = "#EXTINF:1,t\n" + std::string(kPlaylistFileLimit - 12, '#');
  for (const std::string& playlist : {longTitles, fullFile}) {
    PlayerViewDouble player;
    player.playlist = playlist;
    const std::string page = PlaylistOf(player);
    // The page may pass kPlaylistPageLimit by at most two fully escaped titles, at 6 bytes per
    // title byte.
    EXPECT_LT(page.size(), kPlaylistPageLimit + 2 * kPlaylistTitleLimit * 6);
    EXPECT_NE(std::string::npos, page.find(" entries shown: the rest of the playlist is left out.)"));
  }
}

TEST(RemotePagesTest, MissingPlaylistFile) {
  PlayerViewDouble player;
  player.playlistReadable = false;
  EXPECT_EQ("<html><head><base target=\"rright\"></head><body bgcolor=#000000>" + kMeta +
                "<p align=\"center\"><font color=#FF0000> Cannot find winamp.m3u, please select path to Winamp !.</p></html>",
            PlaylistOf(player));
  // With no file to show, the position is never asked.
  EXPECT_EQ(0, player.positionAsked);
}

TEST(RemotePagesTest, LoginPageWithAndWithoutTheFailureNote) {
  EXPECT_EQ(kLoginPage, LoginPage(false));
  EXPECT_EQ(kFailedLoginPage, LoginPage(true));
}

TEST(M3uTest, ReadsEntriesWhateverTheLineEnds) {
  struct Case {
    const char* name;
    std::string content;
    std::vector<std::pair<int32_t, std::string>> entries;
  };
  // Lines may end in CR LF, LF, or a lone CR at the end, and only lines that start with the
  // case-sensitive #EXTINF count. With no comma, the length is 0 and the title is the whole line.
  // A line of exactly #EXTINF counts while #EXTIN does not, and #EXTINFO:12 gives length 0.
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
    // The callback returns true on every entry, so all of them are collected.
    ForEachM3uEntry(c.content, [&](const M3uEntry& e) {
      got.emplace_back(e.seconds, e.title);
      return true;
    });
    EXPECT_EQ(c.entries, got) << c.name;
  }
}

TEST(M3uTest, DurationsTruncateTowardZero) {
  // Minutes and seconds are the quotient and remainder by 60, both truncating toward zero, and
  // seconds are padded to two digits only when not negative. -65 gives -1 and -5, INT32_MAX gives
  // 35791394 and 7, and INT32_MIN gives -35791394 and -8.
  const std::pair<int32_t, const char*> cases[] = {
      {185, "3:05"}, {59, "0:59"}, {600, "10:00"}, {0, "0:00"}, {-1, "0:-1"}, {-65, "-1:-5"},
      {INT32_MAX, "35791394:07"}, {INT32_MIN, "-35791394:-8"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.second, M3uDuration(c.first)) << c.first;
}

}  // namespace
