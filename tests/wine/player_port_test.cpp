// The player link over the real Win32 port, against the substitute player in another process.
#include <windows.h>
#include <psapi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "actions/actions.h"
#include "actions/program_parts.h"
#include "actions/outcome_messages.h"
#include "platform/desktop_win.h"
#include "player/player_link.h"
#include "player/player_port_win.h"
#include "settings/settings.h"
#include "support/wine_support.h"

namespace {

// The window class the substitute player's window has and the settings name as WinampHdr;
// FindWindowA with it finds any running player, whoever started it.
const char* const kPlayerClass = "Winamp v1.x";

// The name is appended directly to wt::OutDir(), so that folder text must end with a path
// separator.
std::string TestPlayerExe() { return wt::OutDir() + "testplayer.exe"; }

// Records message boxes instead of showing them and drops hot info and tray changes; the rest is
// the real desktop's.
class BoxRecorder : public ForwardingDesktop {
 public:
  // Calls that are not overridden go to the desktop passed here, which must outlive the recorder;
  // the fixture declares realDesktop before recorder, so it is built first.
  explicit BoxRecorder(Desktop& real) : ForwardingDesktop(real) {}
  // One entry per call, in call order, as "text | caption | flags"; tests compare an entry whole,
  // flags included.
  std::vector<std::string> boxes;
  int ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) override {
    std::ostringstream box;
    box << text << " | " << caption << " | " << flags;
    boxes.push_back(box.str());
    // Answering OK lets code that waits on a box carry on without anyone pressing a button.
    return mb::kIdOk;
  }
  void DisplayHotInfo(const std::string&, int) override {}
  void SetTrayStatus(TrayStatus) override {}
};

using wt::ProcessOf;

// Ends every process that owns a player window, whoever started it (the shell, a restart).
void EndAllPlayers() {
  // At most 20 rounds, each ending the process of the window found first, so a player that keeps
  // coming back cannot hold the fixture forever.
  for (int i = 0; i < 20; ++i) {
    HWND window = FindWindowA(kPlayerClass, nullptr);
    if (!window) return;
    // If the process cannot be opened, the wait below still runs its five seconds and the next
    // round finds the same window again.
    HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, ProcessOf(window));
    if (process) {
      TerminateProcess(process, 1);
      WaitForSingleObject(process, 5000);
      CloseHandle(process);
    }
    // TerminateProcess returns before the window is gone; without this wait the next FindWindowA
    // could find the dying window again.
    wt::WaitFor([&] { return !IsWindow(window); }, 5000);
  }
}

// Full path of the program file behind the window's process, or empty when the process cannot be
// opened; the buffer starts empty, so a failed GetModuleFileNameExA also gives an empty string.
std::string ImagePath(HWND window) {
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, ProcessOf(window));
  if (!process) return std::string();
  char path[MAX_PATH] = "";
  GetModuleFileNameExA(process, nullptr, path, MAX_PATH);
  CloseHandle(process);
  return path;
}

// Used to compare paths whose letter case may differ; the cast to unsigned char keeps tolower
// defined for bytes above 127.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Counts lines, not occurrences: a line that holds the text twice counts once.
size_t LinesContaining(const std::string& text, const std::string& part) {
  std::istringstream lines(text);
  size_t count = 0;
  for (std::string line; std::getline(lines, line);)
    if (line.find(part) != std::string::npos) ++count;
  return count;
}

// One playlist entry: the title from the EXTINF line and the file name from the line after it.
struct M3uEntry {
  std::string title, file;
};

// "#EXTINF:<seconds>,<title>" followed by the file name line.
std::vector<M3uEntry> ParseM3u(const std::string& text) {
  std::vector<M3uEntry> entries;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // getline leaves the CR of a CR LF line ending, which would otherwise stay at the end of
    // titles and file names.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // rfind at position 0 is a prefix test; every other line, such as the #EXTM3U header or a file
    // line, is skipped.
    if (line.rfind("#EXTINF", 0) != 0) continue;
    std::string file;
    // The next line is taken as the file whatever it holds; at the end of the input it stays
    // empty.
    std::getline(lines, file);
    if (!file.empty() && file.back() == '\r') file.pop_back();
    // The title is everything after the first comma, so "#EXTINF:42,A, B" gives "A, B"; without a
    // comma find gives npos, npos + 1 wraps to 0 and the whole line becomes the title.
    entries.push_back({line.substr(line.find(',') + 1), file});
  }
  return entries;
}

class PlayerPortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A missing substitute player fails here, with its path, instead of as a timeout in
    // StartPlayer.
    ASSERT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(TestPlayerExe().c_str()))
        << "the substitute player " << TestPlayerExe() << " is missing";
    // A player left from another test, or started by the shell, would otherwise be the window
    // FindWindowA returns.
    EndAllPlayers();
    // Settings go back to defaults in every test, then name this window class and this test's
    // folder, so link.Start looks for Winamp.exe there.
    parts.settings.Update([&](TSettings& s) {
      s = TSettings();
      s.WinampHdr = kPlayerClass;
      s.WinAmpPath = folder.Path();
    });
  }
  void TearDown() override {
    // The test expects an empty result from stopping the threads within 10000 ms; the players are
    // ended after that.
    EXPECT_TRUE(parts.StopThreads(10000).empty());
    EndAllPlayers();
  }

  // Starts the substitute player as Winamp.exe in the test folder, journal beside it.
  HWND StartPlayer() {
    // Any failure returns nullptr, which the tests' ASSERT_NE reports.
    if (!folder.CopyIn(TestPlayerExe(), "Winamp.exe")) return nullptr;
    std::string exe = folder.Path() + "Winamp.exe";
    // The journal path goes on the command line; the tests read from that file what the player
    // received.
    if (!player.Start(exe, "/journal:" + folder.Path() + "journal.txt", folder.Path())) return nullptr;
    // nullptr when no window of the class appears within 10 seconds.
    return wt::WaitForWindow(kPlayerClass, nullptr, 10000);
  }
  // Read afresh on each call, so the wait below sees lines written since the last look.
  std::string Journal() const { return folder.ReadFile("journal.txt"); }
  bool WaitForJournal(const std::string& part, size_t count) {
    // True once at least count lines hold the text; an exact count has to be checked separately.
    return wt::WaitFor([&] { return LinesContaining(Journal(), part) >= count; }, 5000);
  }

  Win32Desktop realDesktop;
  BoxRecorder recorder{realDesktop};
  Win32PlayerPort port;
  wt::TempFolder folder;
  // Members are built in declaration order: folder comes before parts, which takes its path, and
  // link and actions are references into parts, declared after it.
  ProgramParts parts{recorder, port, folder.Path()};
  PlayerLink& link = parts.player;
  ActionContext& actions = parts.actions;
  wt::Process player;
};

TEST_F(PlayerPortTest, VolumeUpSendsThreeCommandsToThePlayer) {
  ASSERT_NE(nullptr, StartPlayer());
  link.Send(PlayerCommand::VolumeUp);
  // The wait ends at three lines; the next check then requires exactly three.
  ASSERT_TRUE(WaitForJournal("40058", 3)) << Journal();
  EXPECT_EQ(3u, LinesContaining(Journal(), "40058")) << Journal();
  EXPECT_TRUE(recorder.boxes.empty());
}

TEST_F(PlayerPortTest, CommandsChangeWhatTheQueriesAnswer) {
  ASSERT_NE(nullptr, StartPlayer());
  RunAction(actions, 1);  // Play Track
  EXPECT_EQ(PlayerStatus::Playing, link.GetStatus());
  link.Send(PlayerCommand::Pause);
  EXPECT_EQ(PlayerStatus::Paused, link.GetStatus());
  link.Send(PlayerCommand::Stop);
  EXPECT_EQ(PlayerStatus::Stopped, link.GetStatus());

  // Only the low byte is compared, as zero or not zero before and after the toggle, so the test
  // passes whichever state the player starts in.
  int32_t shuffle = link.IsShuffleOn() & 0xFF;
  link.Toggle(PlayerSwitch::Shuffle, false);
  EXPECT_NE(shuffle == 0, (link.IsShuffleOn() & 0xFF) == 0);
  int32_t repeat = link.IsRepeatOn() & 0xFF;
  link.Toggle(PlayerSwitch::Repeat, false);
  EXPECT_NE(repeat == 0, (link.IsRepeatOn() & 0xFF) == 0);

  ASSERT_GE(link.GetListLength(), 2);
  // Positions are set 1-based but read back 0-based: setting 2 reads back 1.
  link.SetListPos(2);
  EXPECT_EQ(1, link.GetListPos());

  std::string version = link.GetVersionText();
  // A version text such as "2.091" has its dot at index 1.
  ASSERT_GE(version.size(), 2u);
  EXPECT_EQ('.', version[1]);
  EXPECT_TRUE(recorder.boxes.empty());
}

TEST_F(PlayerPortTest, TrackInfoReadFromThePlayersMemoryMatchesItsPlaylistFile) {
  ASSERT_NE(nullptr, StartPlayer());
  // The player writes winamp.m3u into its folder; the wait is for at least one parsed entry, since
  // the file may exist before it is written whole.
  link.SavePlaylist();
  ASSERT_TRUE(wt::WaitFor([&] { return !ParseM3u(folder.ReadFile("winamp.m3u")).empty(); }, 5000));
  std::vector<M3uEntry> entries = ParseM3u(folder.ReadFile("winamp.m3u"));
  // Every entry of the player's list must be in the saved file.
  ASSERT_EQ(static_cast<size_t>(link.GetListLength()), entries.size());

  // Stopped: no position; the first entry has a length, the last one (a stream) none, so its
  // information text stays as the caller passed it.
  for (int32_t entry : {1, static_cast<int32_t>(entries.size())}) {
    // SetListPos takes 1-based positions, hence entries[entry - 1] below.
    link.SetListPos(entry);
    std::string title, file, info = "as passed";
    link.ReadTrackInfo(title, file, info);
    EXPECT_FALSE(title.empty());
    EXPECT_EQ(entries[entry - 1].title, title) << "entry " << entry;
    EXPECT_EQ(entries[entry - 1].file, file) << "entry " << entry;
    // The first entry is 42 seconds long; stopped, the position reads 00:00.
    if (entry == 1)
      EXPECT_EQ(title + "\r\n00:00 - 00:42", info);
    else
      EXPECT_EQ("as passed", info);
  }
}

TEST_F(PlayerPortTest, VolumeByteFollowsTheVolumeCommands) {
  ASSERT_NE(nullptr, StartPlayer());
  // Capped at 100 steps, so a volume that never reaches 0 still ends the loop and the check below
  // reports it.
  for (int i = 0; i < 100 && link.GetVolumePercent() > 0; ++i) link.Send(PlayerCommand::VolumeDown);
  EXPECT_EQ(0, link.GetVolumePercent());
  link.Send(PlayerCommand::VolumeUp);
  int32_t up = link.GetVolumePercent();
  // One step up must leave 0; its size is not checked.
  EXPECT_GT(up, 0);
  for (int i = 0; i < 100 && link.GetVolumePercent() < 100; ++i) link.Send(PlayerCommand::VolumeUp);
  EXPECT_EQ(100, link.GetVolumePercent());
}

TEST_F(PlayerPortTest, CloseEndsThePlayerAndRestartBringsANewOne) {
  HWND first = StartPlayer();
  ASSERT_NE(nullptr, first);
  // The process id is kept too, so the new player must be another process, not only another
  // window.
  DWORD firstProcess = ProcessOf(first);
  link.Restart();
  ASSERT_TRUE(wt::WaitFor(
      [&] {
        HWND now = FindWindowA(kPlayerClass, nullptr);
        return now && now != first && ProcessOf(now) != firstProcess;
      },
      10000));
  // The new player may be stopped or playing; only NotRunning is ruled out.
  EXPECT_NE(PlayerStatus::NotRunning, link.GetStatus());

  link.Send(PlayerCommand::Close);
  // The status is asked only after the window is gone.
  ASSERT_TRUE(wt::WaitFor([] { return FindWindowA(kPlayerClass, nullptr) == nullptr; }, 10000));
  EXPECT_EQ(PlayerStatus::NotRunning, link.GetStatus());
  EXPECT_TRUE(recorder.boxes.empty());
}

TEST_F(PlayerPortTest, RunWinampStartsWinampExeOfTheFolder) {
  ASSERT_TRUE(folder.CopyIn(TestPlayerExe(), "Winamp.exe"));
  // ReportOutcome turns the result of link.Start into a message box or none; with the program in
  // place none is expected.
  ReportOutcome(recorder, parts.settings, link.Start(folder.Path()));
  HWND window = wt::WaitForWindow(kPlayerClass, nullptr, 10000);
  ASSERT_NE(nullptr, window);
  // Both sides are lowered because the path reported for the process may differ from the folder
  // path in letter case.
  EXPECT_EQ(Lower(folder.Path() + "Winamp.exe"), Lower(ImagePath(window)));
  EXPECT_TRUE(recorder.boxes.empty());
}

TEST_F(PlayerPortTest, RunWinampFromAFolderWithoutThePlayerSaysFileNotFound) {
  // The folder holds no Winamp.exe here.
  ReportOutcome(recorder, parts.settings, link.Start(folder.Path()));
  ASSERT_EQ(1u, recorder.boxes.size());
  // The shell's text, then the program tried and where to set the player's folder.
  EXPECT_EQ("File not found.\r\n\r\nTried to start:\r\n" + folder.Path() +
                "Winamp.exe\r\n\r\nSet the player's folder in Settings, Winamp Path. | Error !!! | 48",
            recorder.boxes[0]);
  EXPECT_EQ(nullptr, FindWindowA(kPlayerClass, nullptr));
}

TEST_F(PlayerPortTest, PlayWithoutPlayerStartsItAndPlays) {
  ASSERT_TRUE(folder.CopyIn(TestPlayerExe(), "Winamp.exe"));
  // Nothing is running yet; the window and the playing status are checked as soon as RunAction
  // returns, with no wait.
  RunAction(actions, 1);  // Play Track
  EXPECT_NE(nullptr, FindWindowA(kPlayerClass, nullptr));
  EXPECT_EQ(PlayerStatus::Playing, link.GetStatus());
  EXPECT_TRUE(recorder.boxes.empty());
}

}  // namespace
