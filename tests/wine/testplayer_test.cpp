// The substitute player driven from another process, as the controller drives it: menu
// commands and queries by SendMessageA, texts and volume read out of its memory, its files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/wine_support.h"

namespace {

// The player keeps its volume as a single byte at this address in its own memory. Volume reads
// exactly one byte here, so a reading is always between 0 and 255, the two limits the step test
// drives it to.
constexpr uintptr_t kVolumeAddress = 0x449E60;
// TextAt adds one zero byte after the copy, so a text longer than this is cut at 8192 characters
// rather than read past the buffer.
constexpr size_t kTextReadSize = 8192;  // what the controller copies per text

// The list has three entries with durations 185, 59 and -1. The second title contains a comma, so
// only the comma after the duration may split an #EXTINF line. The third entry is a stream, and
// the player answers -1 for its length.
const char* const kPlaylist =
    "#EXTM3U\r\n"
    "#EXTINF:185,First Artist - Alpha\r\n"
    "C:\\Music\\alpha.mp3\r\n"
    "#EXTINF:59,Second, with a comma\r\n"
    "D:\\Other\\beta.ogg\r\n"
    "#EXTINF:-1,Radio\r\n"
    "http://radio.example.invalid/stream\r\n";

using wt::ProcessOf;
using wt::WindowsPath;

// The window's process is opened for reading only. A read counts only when every requested byte
// arrived, so a partial copy returns false. The handle is closed on both outcomes.
bool ReadMemory(HWND window, uintptr_t address, void* buffer, size_t size) {
  HANDLE process = OpenProcess(PROCESS_VM_READ, FALSE, ProcessOf(window));
  if (!process) return false;
  SIZE_T got = 0;
  bool ok = ReadProcessMemory(process, reinterpret_cast<LPCVOID>(address), buffer, size, &got) && got == size;
  CloseHandle(process);
  return ok;
}

// Lines are split on CRLF only, so a bare LF stays inside a line. A trailing CRLF gives no empty
// last line, because start jumps past the end, and empty text gives no lines. For example,
// "a\r\nb\r\n" gives {"a", "b"}, while "a\r\n\r\nb" gives {"a", "", "b"}.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Journal lines without their tick count.
std::vector<std::string> JournalEntries(const std::string& journal) {
  std::vector<std::string> entries;
  // Everything up to and including the first space is dropped. A line without a space makes find
  // return npos, npos + 1 wraps to 0, and the whole line is kept.
  for (const std::string& line : Lines(journal)) entries.push_back(line.substr(line.find(' ') + 1));
  return entries;
}

// This is an exact whole-line match, not a substring search, so expected entries must be complete.
bool Contains(const std::vector<std::string>& lines, const std::string& wanted) {
  for (const std::string& line : lines)
    if (line == wanted) return true;
  return false;
}

// Each test owns a fresh temporary folder and player process. TearDown closes any player still
// running, so a failed assertion leaves no process behind.
class TestPlayer : public ::testing::Test {
 protected:
  void TearDown() override { CloseAndWait(); }

  // Copies the player into the temporary folder and starts it there; waits for its window.
  void Start(const std::string& arguments, const char* windowClass = "Winamp v1.x") {
    // The player runs from a copy in the test's folder, which is also its working directory. That
    // is why the files it writes (winamp.m3u, bookmarks.m3u and the plug-in logs) are looked for
    // in folder_.
    ASSERT_TRUE(folder_.CopyIn("testplayer.exe", "testplayer.exe"));
    ASSERT_TRUE(process_.Start(folder_.Path() + "testplayer.exe", arguments, folder_.Path()));
    // A window of that class is taken only if it belongs to the process just started, so a window
    // from any other process is ignored. On timeout the journal is printed to show how far the
    // player got.
    ASSERT_TRUE(wt::WaitFor(
        [&] {
          window_ = FindWindowA(windowClass, nullptr);
          return window_ && ProcessOf(window_) == process_.Id();
        },
        15000))
        << "no player window; journal:\n" << folder_.ReadFile("journal.txt");
  }

  // Starts it on kPlaylist (or `playlist`), with a journal in its folder.
  void StartWithPlaylist(const std::string& extra = "", const std::string& playlist = kPlaylist) {
    ASSERT_TRUE(folder_.WriteFile("list.m3u", playlist));
    // Both paths are quoted because the temporary folder's path may hold spaces. The extra options
    // follow unquoted, so each test passes them already formed.
    Start(Quoted("/playlist:" + folder_.Path() + "list.m3u") + " " + Quoted("/journal:" + JournalPath()) + " " + extra);
  }

  // Closes the player by its close command and waits for the process to end.
  void CloseAndWait() {
    // There is nothing to close when the test already ended the process, as the restart test does.
    if (!process_.Running()) return;
    // SendMessageA returns once the window has handled the command. The process's end is then
    // awaited for up to 15 s, and a timeout fails the test.
    SendMessageA(window_, WM_COMMAND, 40001, 0);
    EXPECT_TRUE(process_.WaitExit(15000));
  }

  static std::string Quoted(const std::string& argument) { return "\"" + argument + "\""; }
  std::string JournalPath() const { return folder_.Path() + "journal.txt"; }
  // A query is WM_USER with the code in lParam and the argument in wParam, and the answer is the
  // SendMessageA result. The journal records it as "WM_USER wParam lParam", for example "WM_USER 0
  // 104".
  LRESULT Query(LPARAM code, WPARAM argument = 0) const { return SendMessageA(window_, WM_USER, argument, code); }
  void Command(int id) const { SendMessageA(window_, WM_COMMAND, id, 0); }
  // The tests read 0 here while stopped, 1 while playing and 3 while paused.
  int Status() const { return static_cast<int>(Query(104)); }

  // A failed read fails the test but lets it go on, with 0 reported as the volume.
  int Volume() const {
    uint8_t volume = 0;
    EXPECT_TRUE(ReadMemory(window_, kVolumeAddress, &volume, 1));
    return volume;
  }

  // The text at an address the player answered, copied the way the controller does it.
  std::string TextAt(LRESULT address) const {
    // The buffer is one byte longer than the read and starts zeroed, so the copy is always
    // terminated. The string returned ends at the first zero byte.
    std::vector<char> buffer(kTextReadSize + 1, '\0');
    // A failed read, for example at address 0 when the player answered nothing, gives a marker
    // that no expected text equals, so the comparison fails visibly.
    if (!ReadMemory(window_, static_cast<uintptr_t>(address), buffer.data(), kTextReadSize)) return "<unreadable>";
    return buffer.data();
  }

  wt::TempFolder folder_;
  wt::Process process_;
  // Start sets this, and the restart test points it at the new window once the old process is
  // gone.
  HWND window_ = nullptr;
};

TEST_F(TestPlayer, StatusAndClockFollowPlayPauseAndStop) {
  StartWithPlaylist();
  // Query 0 answers a version value. The /version option replaces it, as
  // OptionsSetWindowClassAndVersion checks.
  EXPECT_EQ(0x2091, Query(0));
  EXPECT_EQ(0, Status());
  // Query 105 with argument 0 gives the position in milliseconds, or -1 while stopped. With
  // argument 1 it gives the selected entry's length in seconds, here 185 from the playlist.
  EXPECT_EQ(-1, Query(105, 0));
  EXPECT_EQ(185, Query(105, 1));

  Command(40045);
  EXPECT_EQ(1, Status());
  EXPECT_EQ(185, Query(105, 1));
  // The clock is polled rather than read once, because it starts at 0 and only grows after some
  // time has passed.
  ASSERT_TRUE(wt::WaitFor([&] { return Query(105, 0) > 0; }, 10000)) << "the clock does not run";

  Command(40046);
  EXPECT_EQ(3, Status());
  LRESULT paused = Query(105, 0);
  // 300 ms is long enough for a running clock to show a different value, so an equal reading means
  // it stood still.
  Sleep(300);
  EXPECT_EQ(paused, Query(105, 0)) << "the clock runs while paused";
  Command(40148);
  // While paused the clock does not move, so the 5000 ms jump can be compared exactly.
  EXPECT_EQ(paused + 5000, Query(105, 0));
  // Two steps of 5 s back from paused + 5000 land at paused - 5000. That value is below zero
  // whenever the pause came within the first 5 s, and the player holds the clock at 0.
  Command(40144);
  Command(40144);
  EXPECT_EQ(0, Query(105, 0)) << "5 s back stops at the start of the track";

  // The same command that paused resumes play, so the status returns to 1.
  Command(40046);
  EXPECT_EQ(1, Status());
  Command(40047);
  EXPECT_EQ(0, Status());
  EXPECT_EQ(-1, Query(105, 0));
  Command(40046);
  EXPECT_EQ(0, Status()) << "pause does nothing while stopped";
}

TEST_F(TestPlayer, PlaylistPositionIsSelectedAndMovedByPrevAndNext) {
  StartWithPlaylist();
  // Query 124 answers the entry count and 125 the selected index.
  EXPECT_EQ(3, Query(124));
  EXPECT_EQ(0, Query(125));

  // Query 121 selects the index in wParam without playing it. -1 and 3 lie outside 0..2, and each
  // leaves the selection at 1.
  Query(121, 1);
  EXPECT_EQ(1, Query(125));
  EXPECT_EQ(0, Status()) << "selecting an entry does not start it";
  Query(121, static_cast<WPARAM>(-1));
  EXPECT_EQ(1, Query(125));
  Query(121, 3);
  EXPECT_EQ(1, Query(125));

  // From entry 1, next goes to 2 and then wraps to 0.
  Command(40048);
  EXPECT_EQ(2, Query(125));
  Command(40048);
  EXPECT_EQ(0, Query(125)) << "next after the last entry wraps to the first";
  // Previous from 0 wraps the other way, to the last entry, 2.
  Command(40044);
  EXPECT_EQ(2, Query(125));
  EXPECT_EQ(0, Status());

  // Play starts on entry 2, the stream, whose length answers -1.
  Command(40045);
  EXPECT_EQ(-1, Query(105, 1)) << "a stream has no length";
  // Previous while playing moves to entry 1 and keeps playing, so the length now reads that
  // entry's 59.
  Command(40044);
  EXPECT_EQ(1, Status());
  EXPECT_EQ(1, Query(125));
  EXPECT_EQ(59, Query(105, 1));
}

TEST_F(TestPlayer, TrackEndsMoveOnOrStopAsStopAfterAndRepeatSay) {
  // Each track lasts 2 s so that the track ends fall well inside the 15 s waits. The list has no
  // #EXTM3U header line.
  StartWithPlaylist("", "#EXTINF:2,One\r\none.mp3\r\n#EXTINF:2,Two\r\ntwo.mp3\r\n#EXTINF:2,Three\r\nthree.mp3\r\n");
  Command(40045);
  ASSERT_TRUE(wt::WaitFor([&] { return Query(125) == 1; }, 15000)) << "the first track never ended";
  EXPECT_EQ(1, Status());
  // This command is given while entry 1 plays. When that track ends the player stops and stays on
  // entry 1 instead of moving to 2.
  Command(40157);
  ASSERT_TRUE(wt::WaitFor([&] { return Status() == 0; }, 15000)) << "stop after current did not stop";
  EXPECT_EQ(1, Query(125));

  // Play is started on the last entry with repeat off, so its end stops the player, which stays on
  // 2.
  Query(121, 2);
  Command(40045);
  ASSERT_TRUE(wt::WaitFor([&] { return Status() == 0; }, 15000)) << "the end of the list did not stop";
  EXPECT_EQ(2, Query(125));

  // With repeat on, the end of the last entry wraps to entry 0 and play goes on.
  Command(40022);
  Command(40045);
  ASSERT_TRUE(wt::WaitFor([&] { return Query(125) == 0; }, 15000)) << "repeat did not start the list again";
  EXPECT_EQ(1, Status());
}

TEST_F(TestPlayer, VolumeByteAtTheFixedAddressFollowsStepsAndFadeOut) {
  // /volume sets the starting byte.
  StartWithPlaylist("/volume:100");
  EXPECT_EQ(100, Volume());
  // Each step is 8: 100 up to 108, then two steps down to 92.
  Command(40058);
  EXPECT_EQ(108, Volume());
  Command(40059);
  Command(40059);
  EXPECT_EQ(92, Volume());

  Command(40045);
  // The fade runs while playing. The lowest byte seen along the way is kept: it must fall below
  // 92, and once stopped the byte must be back at 92.
  Command(40147);
  int lowest = 255;
  ASSERT_TRUE(wt::WaitFor(
      [&] {
        lowest = std::min(lowest, Volume());
        return Status() == 0;
      },
      15000))
      << "fade out did not stop";
  EXPECT_LT(lowest, 92) << "the volume was not lowered";
  EXPECT_EQ(92, Volume()) << "the volume was not put back";

  // Forty steps of 8 from 92 would reach 412, but the byte holds at 255. Forty steps down from 255
  // likewise hold at 0 instead of wrapping.
  for (int i = 0; i < 40; ++i) Command(40058);
  EXPECT_EQ(255, Volume());
  for (int i = 0; i < 40; ++i) Command(40059);
  EXPECT_EQ(0, Volume());
}

TEST_F(TestPlayer, TitlesAndFileNamesAreReadFromItsMemory) {
  StartWithPlaylist();
  const char* titles[] = {"First Artist - Alpha", "Second, with a comma", "Radio"};
  const char* files[] = {"C:\\Music\\alpha.mp3", "D:\\Other\\beta.ogg", "http://radio.example.invalid/stream"};
  for (int i = 0; i < 3; ++i) {
    // Queries 212 and 211 answer addresses in the player's memory of an entry's title and file
    // name, and TextAt reads those addresses.
    EXPECT_EQ(titles[i], TextAt(Query(212, i))) << "entry " << i;
    EXPECT_EQ(files[i], TextAt(Query(211, i))) << "entry " << i;
  }
  // Out-of-range indexes answer 0, which is not an address.
  EXPECT_EQ(0, Query(212, 3));
  EXPECT_EQ(0, Query(211, static_cast<WPARAM>(-1)));
}

TEST_F(TestPlayer, ShuffleAndRepeatTogglesAreReported) {
  StartWithPlaylist();
  // Only the low byte of each answer is compared.
  EXPECT_EQ(0, Query(250) & 0xFF);
  EXPECT_EQ(0, Query(251) & 0xFF);
  Command(40023);
  EXPECT_NE(0, Query(250) & 0xFF);
  EXPECT_EQ(0, Query(251) & 0xFF);
  Command(40022);
  EXPECT_NE(0, Query(251) & 0xFF);
  // Toggling each a second time brings both back to 0.
  Command(40023);
  Command(40022);
  EXPECT_EQ(0, Query(250) & 0xFF);
  EXPECT_EQ(0, Query(251) & 0xFF);
}

TEST_F(TestPlayer, WritesItsPlaylistFileIntoItsFolder) {
  StartWithPlaylist();
  // The file appears only on query 120, not at start-up.
  EXPECT_FALSE(folder_.Exists("winamp.m3u"));
  Query(120);
  // The written list repeats the loaded one: the same CRLF lines, durations and order.
  EXPECT_EQ(
      "#EXTM3U\r\n"
      "#EXTINF:185,First Artist - Alpha\r\nC:\\Music\\alpha.mp3\r\n"
      "#EXTINF:59,Second, with a comma\r\nD:\\Other\\beta.ogg\r\n"
      "#EXTINF:-1,Radio\r\nhttp://radio.example.invalid/stream\r\n",
      folder_.ReadFile("winamp.m3u"));
}

TEST_F(TestPlayer, FolderPlaylistHoldsItsTrackFilesByName) {
  // notes.txt is not a track, so the folder gives two entries. They are ordered by name although
  // b.ogg was written first, titles are the names without extension, and each entry is written
  // with the duration 180.
  ASSERT_TRUE(CreateDirectoryA((folder_.Path() + "music").c_str(), nullptr));
  for (const char* name : {"music\\b.ogg", "music\\a.mp3", "music\\notes.txt"}) ASSERT_TRUE(folder_.WriteFile(name, "x"));
  // Only /playlist is passed, so this player keeps no journal.
  Start(Quoted("/playlist:" + folder_.Path() + "music"));
  ASSERT_EQ(2, Query(124));
  EXPECT_EQ("a", TextAt(Query(212, 0)));
  EXPECT_EQ(folder_.Path() + "music\\b.ogg", TextAt(Query(211, 1)));
  Query(120);
  EXPECT_EQ("#EXTM3U\r\n#EXTINF:180,a\r\n" + folder_.Path() + "music\\a.mp3\r\n#EXTINF:180,b\r\n" + folder_.Path() +
                "music\\b.ogg\r\n",
            folder_.ReadFile("winamp.m3u"));
}

TEST_F(TestPlayer, EmptyPlaylistAnswersWithoutEntries) {
  // A header alone gives zero entries.
  StartWithPlaylist("", "#EXTM3U\r\n");
  EXPECT_EQ(0, Query(124));
  EXPECT_EQ(0, Query(125));
  EXPECT_EQ(0, Query(212, 0));
  EXPECT_EQ(0, Query(211, 0));
  // Play and next on an empty list leave the player stopped, and both forms of query 105 answer
  // -1.
  Command(40045);
  Command(40048);
  EXPECT_EQ(0, Status());
  EXPECT_EQ(-1, Query(105, 0));
  EXPECT_EQ(-1, Query(105, 1));
  Query(120);
  EXPECT_EQ("#EXTM3U\r\n", folder_.ReadFile("winamp.m3u"));
}

TEST_F(TestPlayer, WithoutPlaylistOptionPlaysTheDemoList) {
  // Without /playlist the player uses its own list of at least three entries.
  Start("");
  EXPECT_GE(Query(124), 3);
  EXPECT_FALSE(TextAt(Query(212, 0)).empty());
  Command(40045);
  EXPECT_EQ(1, Status());
  EXPECT_GT(Query(105, 1), 0);
}

TEST_F(TestPlayer, OptionsSetWindowClassAndVersion) {
  // The window is found by the new class name alone, and no window of the default class exists.
  Start("/class:Other.Player /version:5", "Other.Player");
  EXPECT_EQ(nullptr, FindWindowA("Winamp v1.x", nullptr));
  EXPECT_EQ(5, Query(0));
}

TEST_F(TestPlayer, JournalRecordsEachCommandAndQuery) {
  StartWithPlaylist();
  Command(40045);
  Query(104);
  Query(121, static_cast<WPARAM>(-1));
  // Read while the player still runs: the journal is written through at once.
  std::vector<std::string> entries = JournalEntries(folder_.ReadFile("journal.txt"));
  ASSERT_FALSE(entries.empty());
  // The first entry starts with START pid and this run's process id.
  EXPECT_EQ(0u, entries[0].find("START pid " + std::to_string(process_.Id())));
  // Commands record id and lParam. Queries record wParam and then lParam, and the -1 sent as
  // wParam is printed signed.
  EXPECT_TRUE(Contains(entries, "WM_COMMAND 40045 0"));
  EXPECT_TRUE(Contains(entries, "WM_USER 0 104"));
  EXPECT_TRUE(Contains(entries, "WM_USER -1 121"));
  // Every raw line begins with a tick count above zero. stoul throws on a line that does not start
  // with digits, and gtest reports that as a failure.
  for (const std::string& line : Lines(folder_.ReadFile("journal.txt")))
    EXPECT_GT(std::stoul(line.substr(0, line.find(' '))), 0ul) << "no tick count in: " << line;
}

TEST_F(TestPlayer, PluginsAreStartedConfiguredAndQuit) {
  ASSERT_TRUE(CreateDirectoryA((folder_.Path() + "Plugins").c_str(), nullptr));
  // One probe DLL is copied under three names. other.dll must not be loaded, and for
  // gen_probe_fail.dll the journal records init result 1.
  ASSERT_TRUE(folder_.CopyIn(WindowsPath(PROBE_PLUGIN), "Plugins\\gen_probe.dll"));
  ASSERT_TRUE(folder_.CopyIn(WindowsPath(PROBE_PLUGIN), "Plugins\\gen_probe_fail.dll"));
  ASSERT_TRUE(folder_.CopyIn(WindowsPath(PROBE_PLUGIN), "Plugins\\other.dll"));
  StartWithPlaylist();
  // The plug-ins start once the window exists, so a moment after it appears.
  wt::WaitFor([&] { return !folder_.ReadFile("Plugins\\gen_probe_fail.dll.log").empty(); }, 5000);
  // The plug-in logs its init from the window's thread with the window class it was given.
  EXPECT_EQ("init class=Winamp v1.x thread=window\r\n", folder_.ReadFile("Plugins\\gen_probe.dll.log"));
  EXPECT_FALSE(folder_.Exists("Plugins\\other.dll.log")) << "only gen_*.dll are plug-ins";

  // The configuration item of the first (by name) started plug-in on the system menu.
  SendMessageA(window_, WM_SYSCOMMAND, 0x0100, 0);
  // Closing makes each plug-in whose init succeeded log quit. gen_probe_fail.dll gets none.
  CloseAndWait();
  EXPECT_EQ(
      "init class=Winamp v1.x thread=window\r\n"
      "config class=Winamp v1.x thread=window\r\n"
      "quit class=Winamp v1.x thread=window\r\n",
      folder_.ReadFile("Plugins\\gen_probe.dll.log"));
  EXPECT_EQ("init class=Winamp v1.x thread=window\r\n", folder_.ReadFile("Plugins\\gen_probe_fail.dll.log"))
      << "a plug-in whose init failed is not quit";
  std::vector<std::string> entries = JournalEntries(folder_.ReadFile("journal.txt"));
  EXPECT_TRUE(Contains(entries, "PLUGIN init gen_probe.dll 0"));
  EXPECT_TRUE(Contains(entries, "PLUGIN init gen_probe_fail.dll 1"));
  EXPECT_TRUE(Contains(entries, "PLUGIN config gen_probe.dll"));
  EXPECT_TRUE(Contains(entries, "PLUGIN quit gen_probe.dll"));
}

TEST_F(TestPlayer, RestartReplacesTheProcessWithAFreshCopy) {
  ASSERT_TRUE(CreateDirectoryA((folder_.Path() + "Plugins").c_str(), nullptr));
  ASSERT_TRUE(folder_.CopyIn(WindowsPath(PROBE_PLUGIN), "Plugins\\gen_probe.dll"));
  // The volume is raised by one step on the old process. The copy must still start at 77, so it
  // takes the arguments and not the state.
  StartWithPlaylist("/volume:77");
  HWND oldWindow = window_;
  Command(40058);

  // Query 135 makes the player exit and start a fresh copy of itself.
  Query(135);
  ASSERT_TRUE(process_.WaitExit(15000)) << "the old player did not exit";
  HWND fresh = nullptr;
  ASSERT_TRUE(wt::WaitFor(
      [&] {
        fresh = FindWindowA("Winamp v1.x", nullptr);
        // The new window must belong to a process other than the one the fixture started.
        return fresh && ProcessOf(fresh) != process_.Id();
      },
      15000))
      << "no new player window";
  EXPECT_NE(oldWindow, fresh);
  // process_ still names the ended process, so the copy is tracked through its own handle, with
  // rights to wait on it and end it.
  HANDLE copy = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, ProcessOf(fresh));
  ASSERT_NE(nullptr, copy);
  // Volume and Query go through window_, so it is pointed at the copy.
  window_ = fresh;
  EXPECT_EQ(77, Volume()) << "the copy did not get the same arguments";
  EXPECT_EQ(3, Query(124));

  // The fixture's CloseAndWait finds process_ ended and does nothing, so the copy is closed here.
  // If it does not end within 15 s it is terminated, so no player is left.
  SendMessageA(fresh, WM_COMMAND, 40001, 0);
  bool ended = WaitForSingleObject(copy, 15000) == WAIT_OBJECT_0;
  if (!ended) TerminateProcess(copy, 1);
  CloseHandle(copy);
  ASSERT_TRUE(ended) << "the new player did not close";

  // Both runs write the same log in turn: init and quit, twice.
  EXPECT_EQ(
      "init class=Winamp v1.x thread=window\r\n"
      "quit class=Winamp v1.x thread=window\r\n"
      "init class=Winamp v1.x thread=window\r\n"
      "quit class=Winamp v1.x thread=window\r\n",
      folder_.ReadFile("Plugins\\gen_probe.dll.log"));
  // Both runs append to the same journal, so it holds two START entries.
  int starts = 0;
  for (const std::string& entry : JournalEntries(folder_.ReadFile("journal.txt")))
    if (entry.rfind("START pid ", 0) == 0) ++starts;
  EXPECT_EQ(2, starts);
}

TEST_F(TestPlayer, FileInfoWindowAndBookmarksShowTheCurrentTrack) {
  StartWithPlaylist();
  // The info window and the bookmarks follow the selected entry, here entry 1.
  Query(121, 1);
  Command(40188);
  // The window is found by its title and must belong to the player's process. Its first child
  // holds the entry's title and file name.
  HWND info = FindWindowA(nullptr, "File info");
  ASSERT_NE(nullptr, info);
  EXPECT_EQ(process_.Id(), ProcessOf(info));
  EXPECT_TRUE(IsWindowVisible(info));
  char text[512] = "";
  GetWindowTextA(GetWindow(info, GW_CHILD), text, sizeof text);
  EXPECT_NE(std::string::npos, std::string(text).find("Second, with a comma")) << text;
  EXPECT_NE(std::string::npos, std::string(text).find("D:\\Other\\beta.ogg")) << text;

  // Each use appends the selected entry to bookmarks.m3u, so entry 1 and then entry 0 give the
  // order below.
  Command(40321);
  Query(121, 0);
  Command(40321);
  EXPECT_EQ(
      "#EXTM3U\r\n"
      "#EXTINF:59,Second, with a comma\r\nD:\\Other\\beta.ogg\r\n"
      "#EXTINF:185,First Artist - Alpha\r\nC:\\Music\\alpha.mp3\r\n",
      folder_.ReadFile("bookmarks.m3u"));
}

}  // namespace
