/*
 * Checks the test player's playlist and option helpers. ParseM3u turns playlist text into Track
 * records holding a title, a file and a length, and FormatM3u writes them back with CRLF lines.
 * TrackTexts lays the titles and files out in one block for reading. The option tests split a
 * command line into arguments and fold /name:value arguments into an Options record, collecting
 * the arguments it does not accept.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "testplayer/options.h"
#include "testplayer/playlist.h"

using tp::Track;

namespace {

// Each case pairs playlist text with the tracks it should give. An #EXTINF line applies only to
// the next file line. Other lines starting with # are skipped, and so are blank lines. A file
// without info takes its title from its name and gets kDefaultLengthSeconds.
TEST(TestPlayerPlaylist, ParsesM3uEntries) {
  struct Case {
    const char* name;
    const char* text;
    std::vector<Track> tracks;
  };
  const int kDefault = tp::kDefaultLengthSeconds;
  const Case cases[] = {
      {"entry", "#EXTM3U\r\n#EXTINF:185,Artist - Title\r\nC:\\m\\a.mp3\r\n", {{"Artist - Title", "C:\\m\\a.mp3", 185}}},
      {"stream", "#EXTINF:-1,Radio\nhttp://host/s\n", {{"Radio", "http://host/s", -1}}},
      {"comma in title", "#EXTINF:5,A, B\na.mp3", {{"A, B", "a.mp3", 5}}},
      {"file without info", "C:\\m\\Song Name.flac\r\n", {{"Song Name", "C:\\m\\Song Name.flac", kDefault}}},
      {"info used once", "#EXTINF:5,A\na.mp3\nb.mp3\n", {{"A", "a.mp3", 5}, {"b", "b.mp3", kDefault}}},
      {"comments and blank lines", "# note\n\n#EXTINF:7,T\n\n#EXTVLCOPT:x\nt.mp3\n", {{"T", "t.mp3", 7}}},
      {"byte-order mark", "\xEF\xBB\xBF#EXTINF:3,T\nt.mp3\n", {{"T", "t.mp3", 3}}},
      {"no comma", "#EXTINF:9\nx.mp3\n", {{"x", "x.mp3", 9}}},
      {"no length", "#EXTINF:,Named\nx.mp3\n", {{"Named", "x.mp3", kDefault}}},
      {"empty", "", {}},
  };
  for (const Case& c : cases) {
    std::vector<Track> got = tp::ParseM3u(c.text);
    // ASSERT rather than EXPECT, because the loop below indexes c.tracks by got's size and would
    // run past a shorter vector on a mismatch.
    ASSERT_EQ(c.tracks.size(), got.size()) << c.name;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(c.tracks[i].title, got[i].title) << c.name;
      EXPECT_EQ(c.tracks[i].file, got[i].file) << c.name;
      EXPECT_EQ(c.tracks[i].lengthSeconds, got[i].lengthSeconds) << c.name;
    }
  }
}

// First checks the exact text for two tracks, including a comma kept in the title and the -1
// length of a stream. The round trip of the demo playlist then holds only if every demo track
// survives parsing unchanged.
TEST(TestPlayerPlaylist, FormatsThePlaylistFileAndReadsItBack) {
  std::vector<Track> tracks = tp::DemoPlaylist();
  std::string text = tp::FormatM3u({{"A, B", "C:\\a.mp3", 185}, {"Radio", "http://s", -1}});
  EXPECT_EQ("#EXTM3U\r\n#EXTINF:185,A, B\r\nC:\\a.mp3\r\n#EXTINF:-1,Radio\r\nhttp://s\r\n", text);
  std::vector<Track> back = tp::ParseM3u(tp::FormatM3u(tracks));
  ASSERT_EQ(tracks.size(), back.size());
  for (size_t i = 0; i < tracks.size(); ++i) {
    EXPECT_EQ(tracks[i].title, back[i].title);
    EXPECT_EQ(tracks[i].file, back[i].file);
    EXPECT_EQ(tracks[i].lengthSeconds, back[i].lengthSeconds);
  }
}

// TitleFromFile drops the folder after either kind of slash and only the last extension, so
// "/x/b.c.ogg" gives "b.c", and a name starting with a dot keeps it. IsTrackFile compares the
// extension without case and needs a dot, so a bare "mp3" is not a track file.
TEST(TestPlayerPlaylist, TitlesAndTrackFilesFromNames) {
  EXPECT_EQ("b", tp::TitleFromFile("C:\\a\\b.mp3"));
  EXPECT_EQ("b.c", tp::TitleFromFile("/x/b.c.ogg"));
  EXPECT_EQ("noext", tp::TitleFromFile("noext"));
  EXPECT_EQ(".hidden", tp::TitleFromFile("d\\.hidden"));
  EXPECT_TRUE(tp::IsTrackFile("a.MP3"));
  EXPECT_TRUE(tp::IsTrackFile("x.y.flac"));
  EXPECT_FALSE(tp::IsTrackFile("notes.txt"));
  EXPECT_FALSE(tp::IsTrackFile("mp3"));
}

// Every File address must leave at least kReadSize bytes before BlockEnd. A reader taking a fixed
// kReadSize bytes from any entry then stays inside the block, even for the empty entry at index 1.
TEST(TestPlayerPlaylist, TextsLeaveAFullReadAfterEveryAddress) {
  std::vector<Track> tracks = {{"First", "C:\\1.mp3", 1}, {"", "", 2}, {"Last", "D:\\last.ogg", 3}};
  tp::TrackTexts texts(tracks);
  for (int i = 0; i < 3; ++i) {
    EXPECT_STREQ(tracks[i].title.c_str(), texts.Title(i));
    EXPECT_STREQ(tracks[i].file.c_str(), texts.File(i));
    EXPECT_GE(texts.BlockEnd() - texts.File(i), static_cast<long>(tp::TrackTexts::kReadSize));
  }
  // Indexes outside 0..size-1, and any index into an empty set, answer null instead of an address.
  EXPECT_EQ(nullptr, texts.Title(-1));
  EXPECT_EQ(nullptr, texts.File(3));
  EXPECT_EQ(nullptr, tp::TrackTexts({}).Title(0));
}

// Blanks and tabs separate arguments, and quotes group blanks into one argument and are removed
// wherever they sit. A pair of quotes alone gives one empty argument. ArgumentsOf drops the first
// word, quoted or not, along with the blanks after it.
TEST(TestPlayerOptions, SplitsTheCommandLine) {
  using Args = std::vector<std::string>;
  EXPECT_EQ((Args{"/a:1", "/b:two words", "/c:x"}), tp::SplitCommandLine("  /a:1 \"/b:two words\"\t/c:\"x\" "));
  EXPECT_EQ((Args{""}), tp::SplitCommandLine("\"\""));
  EXPECT_EQ(Args{}, tp::SplitCommandLine("   "));
  EXPECT_EQ("/x:1 \"/y:a b\"", tp::ArgumentsOf("\"C:\\Program Files\\p.exe\"  /x:1 \"/y:a b\""));
  EXPECT_EQ("/x", tp::ArgumentsOf("p.exe /x"));
  EXPECT_EQ("", tp::ArgumentsOf("p.exe"));
}

// Option names match without regard to case. The later /volume:256 (above 255), /version:xyz and
// empty /class: are rejected and leave the earlier values in place. /version is read as hex, so
// "5666" becomes 0x5666, and unknown or loose arguments go to problems in their order.
TEST(TestPlayerOptions, ReadsOptionsAndCollectsTheRest) {
  tp::Options defaults = tp::ParseOptions({});
  EXPECT_EQ("Winamp v1.x", defaults.windowClass);
  EXPECT_EQ("", defaults.playlist);
  EXPECT_EQ(200, defaults.volume);
  EXPECT_EQ(0x2091u, defaults.version);

  tp::Options options = tp::ParseOptions({"/CLASS:My Class", "/playlist:C:\\m\\l.m3u", "/Journal:j.txt",
                                          "/volume:255", "/version:5666", "/volume:256", "/version:xyz", "/class:",
                                          "/other:1", "loose"});
  EXPECT_EQ("My Class", options.windowClass);
  EXPECT_EQ("C:\\m\\l.m3u", options.playlist);
  EXPECT_EQ("j.txt", options.journal);
  EXPECT_EQ(255, options.volume);
  EXPECT_EQ(0x5666u, options.version);
  EXPECT_EQ((std::vector<std::string>{"/volume:256", "/version:xyz", "/class:", "/other:1", "loose"}),
            options.problems);
}

}  // namespace
