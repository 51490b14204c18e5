/*
 * Checks PlayerLink over the recording doubles from PlayerFixture: the test calls the link or runs
 * a catalogue action through RunAction, the link looks up the window class from settings, and the
 * port double logs each "cmd", "query", "open" and "copy" as a string that the test compares with
 * an expected list. Parameterised tables cover every command with and without a player, and the
 * ways track info can only be read in part. Boxes, hot info and program starts land in
 * RecordingDesktop, so each test can tell what the link only reports from what an action shows.
 */
#include <gtest/gtest.h>

#include "actions/actions.h"
#include "player/player_link.h"
#include "player_doubles.h"

using namespace player_test;
using Sent = std::vector<std::string>;

namespace {

// One row per player command: a name for the test instance, the catalogue number RunAction uses, a
// lambda that calls the link directly, the messages expected in order, and the outcome, Done
// unless the row says otherwise.
struct CommandCase {
  const char* name;
  int action;  // the catalogue's action that runs it
  std::function<LinkResult(PlayerLink&)> run;
  Sent sent;
  LinkOutcome outcome = LinkOutcome::Done;
};

// With the status flag false only the toggle command goes out; the WithStatus rows show that
// passing true sends a status query first.
LinkResult Quiet(PlayerLink& p, PlayerSwitch which) { return p.Toggle(which, false); }

// Unanswered queries return 0 from the double, so the WithStatus rows read "off" and report
// SwitchedOn. The volume rows expect one Send to produce the same command three times, and
// RestartWinamp expects a query rather than a command.
const CommandCase kCommands[] = {
    {"PrevTrack", 2, [](PlayerLink& p) { return p.Send(PlayerCommand::Prev); }, {"cmd 40044 @7"}},
    {"PauseTrack", 3, [](PlayerLink& p) { return p.Send(PlayerCommand::Pause); }, {"cmd 40046 @7"}},
    {"StopTrack", 4, [](PlayerLink& p) { return p.Send(PlayerCommand::Stop); }, {"cmd 40047 @7"}},
    {"NextTrack", 5, [](PlayerLink& p) { return p.Send(PlayerCommand::Next); }, {"cmd 40048 @7"}},
    {"CloseWinamp", 6, [](PlayerLink& p) { return p.Send(PlayerCommand::Close); }, {"cmd 40001 @7"}},
    {"RestartWinamp", 7, [](PlayerLink& p) { return p.Restart(); }, {"query 135 0 @7"}},
    {"FadeOutAndStopTrack", 8, [](PlayerLink& p) { return p.Send(PlayerCommand::FadeOutStop); }, {"cmd 40147 @7"}},
    {"StopAfterTrack", 9, [](PlayerLink& p) { return p.Send(PlayerCommand::StopAfterCurrent); }, {"cmd 40157 @7"}},
    {"ShowWinampTrackInfo", 10, [](PlayerLink& p) { return p.Send(PlayerCommand::FileInfo); }, {"cmd 40188 @7"}},
    {"RunPlugin", 11, [](PlayerLink& p) { return p.Send(PlayerCommand::Visualisation); }, {"cmd 40192 @7"}},
    {"ToggleShuffleQuiet", 12, [](PlayerLink& p) { return Quiet(p, PlayerSwitch::Shuffle); }, {"cmd 40023 @7"}},
    {"ToggleRepeatQuiet", 13, [](PlayerLink& p) { return Quiet(p, PlayerSwitch::Repeat); }, {"cmd 40022 @7"}},
    {"ToggleShuffleWithStatus", 12, [](PlayerLink& p) { return p.Toggle(PlayerSwitch::Shuffle, true); },
     {"query 250 0 @7", "cmd 40023 @7"}, LinkOutcome::SwitchedOn},
    {"ToggleRepeatWithStatus", 13, [](PlayerLink& p) { return p.Toggle(PlayerSwitch::Repeat, true); },
     {"query 251 0 @7", "cmd 40022 @7"}, LinkOutcome::SwitchedOn},
    {"AddToBookMark", 14, [](PlayerLink& p) { return p.Send(PlayerCommand::Bookmark); }, {"cmd 40321 @7"}},
    {"PlayCD", 15, [](PlayerLink& p) { return p.Send(PlayerCommand::AudioCd); }, {"cmd 40323 @7"}},
    {"VolUp", 18, [](PlayerLink& p) { return p.Send(PlayerCommand::VolumeUp); },
     {"cmd 40058 @7", "cmd 40058 @7", "cmd 40058 @7"}},
    {"VolDown", 19, [](PlayerLink& p) { return p.Send(PlayerCommand::VolumeDown); },
     {"cmd 40059 @7", "cmd 40059 @7", "cmd 40059 @7"}},
    {"Fwd5Sec", 20, [](PlayerLink& p) { return p.Send(PlayerCommand::Forward5Sec); }, {"cmd 40148 @7"}},
    {"Rew5Sec", 21, [](PlayerLink& p) { return p.Send(PlayerCommand::Back5Sec); }, {"cmd 40144 @7"}},
};

// gtest prints parameters through PrintTo, so failure messages name the row instead of dumping its
// bytes.
void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

class LinkCommand : public PlayerFixture, public ::testing::WithParamInterface<CommandCase> {};

// Exactly one class lookup per call, even for the volume rows that send three messages, and the
// window found stays in PlayerWnd.
TEST_P(LinkCommand, SendsItsMessagesToTheOneWindowItLocated) {
  EXPECT_EQ(GetParam().outcome, GetParam().run(link).outcome);
  EXPECT_EQ(GetParam().sent, port.sent);
  EXPECT_EQ(std::vector<std::string>{kClass}, port.finds);
  EXPECT_EQ(kWindow, link.PlayerWnd.load());
  EXPECT_TRUE(desktop.boxes.empty());
}

// The link only reports; the action that ran it shows the warning.
TEST_P(LinkCommand, WithoutPlayerSendsNothingAndItsActionShowsTheWarningOnce) {
  // The direct call only returns NotRunning and shows nothing; the warning box appears only when
  // the action runs, and only once.
  NoPlayer();
  EXPECT_EQ(LinkOutcome::NotRunning, GetParam().run(link).outcome);
  EXPECT_TRUE(desktop.boxes.empty());
  RunAction(actions, GetParam().action);
  EXPECT_TRUE(port.sent.empty());
  EXPECT_EQ(0u, link.PlayerWnd.load());
  ASSERT_EQ(1u, desktop.boxes.size());
  EXPECT_EQ("Cannot find Winamp handle", desktop.boxes[0].text);
  EXPECT_EQ("Error !!!", desktop.boxes[0].caption);
  EXPECT_EQ(mb::kIconWarning, desktop.boxes[0].flags);
}

// The name generator gives each instance its row name, so a failure reads e.g. ".../VolUp".
INSTANTIATE_TEST_SUITE_P(Table, LinkCommand, ::testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param.name); });

class PlayerLinkTest : public PlayerFixture {};

// With no window every getter falls back to 0, an empty text or NotRunning, and SetListPos and
// SavePlaylist return silently: no query, no memory open and no box.
TEST_F(PlayerLinkTest, QueriesWithoutPlayerGiveFixedAnswersAndShowNothing) {
  NoPlayer();
  EXPECT_EQ(PlayerStatus::NotRunning, link.GetStatus());
  EXPECT_EQ(0, link.GetListLength());
  EXPECT_EQ(0, link.GetListPos());
  EXPECT_EQ("", link.GetVersionText());
  EXPECT_EQ(0, link.IsRepeatOn());
  EXPECT_EQ(0, link.IsShuffleOn());
  EXPECT_EQ(0, link.GetVolumePercent());
  link.SetListPos(3);
  link.SavePlaylist();
  EXPECT_TRUE(port.sent.empty());
  EXPECT_TRUE(port.reads.empty());
  EXPECT_TRUE(desktop.boxes.empty());
}

// The answers go through unchanged except for status: 3 becomes Paused, and shuffle's 0x100 stays
// 0x100 rather than being reduced to 1. Each query is sent with argument 0.
TEST_F(PlayerLinkTest, QueriesPassThePlayersAnswerOn) {
  port.Answer(104, 3);
  port.Answer(124, 12);
  port.Answer(125, 4);
  port.Answer(250, 0x100);
  port.Answer(251, 1);
  EXPECT_EQ(PlayerStatus::Paused, link.GetStatus());
  EXPECT_EQ(12, link.GetListLength());
  EXPECT_EQ(4, link.GetListPos());
  EXPECT_EQ(0x100, link.IsShuffleOn());
  EXPECT_EQ(1, link.IsRepeatOn());
  EXPECT_EQ((Sent{"query 104 0 @7", "query 124 0 @7", "query 125 0 @7", "query 250 0 @7", "query 251 0 @7"}),
            port.sent);
}

// SetListPos takes a one-based position and sends position minus one: 1 gives 0, 7 gives 6, and 0
// gives -1 with no clamping.
TEST_F(PlayerLinkTest, SetListPosSendsTheZeroBasedIndexAndSavePlaylistAsksForTheFile) {
  link.SetListPos(1);
  link.SetListPos(0);
  link.SetListPos(7);
  link.SavePlaylist();
  EXPECT_EQ((Sent{"query 121 0 @7", "query 121 -1 @7", "query 121 6 @7", "query 120 0 @7"}), port.sent);
}

// The answer is written in hex with a full stop after the first digit: 0x2091 gives "2.091". A
// value of -1 is taken as 32 unsigned bits, giving "F.FFFFFFF", and one digit alone ends with the
// stop, as in "0.".
TEST_F(PlayerLinkTest, VersionTextIsTheFirstHexDigitAFullStopAndTheRest) {
  const std::pair<int32_t, const char*> cases[] = {
      {0x2091, "2.091"}, {0, "0."}, {5, "5."}, {0x5012, "5.012"}, {0xABCDEF, "A.BCDEF"}, {-1, "F.FFFFFFF"}};
  for (const auto& c : cases) {
    port.Answer(0, c.first);
    EXPECT_EQ(c.second, link.GetVersionText()) << c.first;
  }
  // Only the first query is checked; each later loop pass appends more.
  EXPECT_EQ("query 0 0 @7", port.sent.front());
}

// The volume comes from one byte read through OpenMemory and a one-byte Copy, with no message
// sent. The rounding of byte×100/255 shows in the cases: 127 gives 49.8, shown as 50; 2 gives
// 0.78, shown as 1; 1 gives 0.39, shown as 0.
TEST_F(PlayerLinkTest, VolumeIsTheByteAtItsFixedAddressAsARoundedPercentage) {
  const std::pair<unsigned char, int32_t> cases[] = {{0, 0}, {1, 0}, {2, 1}, {128, 50}, {127, 50}, {254, 100}, {255, 100}};
  for (const auto& c : cases) {
    port.memory[0x449E60] = std::string(1, static_cast<char>(c.first));
    EXPECT_EQ(c.second, link.GetVolumePercent()) << int(c.first);
  }
  // reads[0] and reads[1] come from the first loop pass; later passes append.
  EXPECT_EQ("open @7", port.reads[0]);
  EXPECT_EQ("copy " + std::to_string(0x449E60) + " 1", port.reads[1]);
  EXPECT_TRUE(port.sent.empty());
}

// The byte stored here would give 100 if it were read, so a 0 result proves both paths fall back:
// OpenMemory returning null, and Copy returning 0 bytes once the region is gone.
TEST_F(PlayerLinkTest, VolumeIsZeroWhenTheProcessCannotBeOpenedOrRead) {
  port.memory[0x449E60] = std::string(1, '\xFF');
  port.memoryOpens = false;
  EXPECT_EQ(0, link.GetVolumePercent());
  port.memoryOpens = true;
  port.memory.clear();
  EXPECT_EQ(0, link.GetVolumePercent());
}

// The class name is looked up again for each operation, so a settings change moves the next
// command from window 7 to window 9 with no restart.
TEST_F(PlayerLinkTest, TheNextOperationLooksForAChangedWindowClass) {
  port.windows["Other Player"] = 9;
  link.Send(PlayerCommand::Stop);
  Set([](TSettings& s) { s.WinampHdr = "Other Player"; });
  link.Send(PlayerCommand::Stop);
  EXPECT_EQ((std::vector<std::string>{kClass, "Other Player"}), port.finds);
  EXPECT_EQ((Sent{"cmd 40047 @7", "cmd 40047 @9"}), port.sent);
}

// A player with a playlist of 10 entries, entry 4 current, its title and file name in memory.
class TrackInfoTest : public PlayerFixture {
 protected:
  // Queries 212 and 211 return addresses only for index 4, so passing the position with one taken
  // off, as SetListPos does, would find no text. The bytes after the title's terminator must never
  // show up in it.
  void SetUp() override {
    PlayerFixture::SetUp();
    port.Answer(124, 10);
    port.Answer(125, 4);
    Times(83400, 225);
    port.answers[212] = [](int32_t i) { return i == 4 ? 0x1000 : 0; };
    port.answers[211] = [](int32_t i) { return i == 4 ? 0x8000 : 0; };
    port.memory[0x1000] = std::string("Some Song\0garbage", 17);
    port.memory[0x8000] = std::string("C:\\Music\\song.mp3\0", 18);
  }
  // Query 105 returns the position in milliseconds when its argument is 0, and otherwise the
  // length in seconds.
  void Times(int32_t positionMs, int32_t lengthSeconds) {
    port.answers[105] = [=](int32_t which) { return which == 0 ? positionMs : lengthSeconds; };
  }
  // The texts start out non-empty so the tests can tell a text that was kept from one that was
  // emptied.
  std::string title = "old title", file = "old file", info = "old info";
  void Read() { link.ReadTrackInfo(title, file, info); }
};

// 83400 ms is cut to 83 s, shown as 01:23, and 225 s is shown as 03:45. Query order: length,
// position, both times, then the address queries with the reported index 4 as given. One memory
// open serves both copies, and each copy asks for 8192 bytes.
TEST_F(TrackInfoTest, ReadsTitleFileNameAndTimesOfTheCurrentEntry) {
  Read();
  EXPECT_EQ("Some Song", title);
  EXPECT_EQ("C:\\Music\\song.mp3", file);
  EXPECT_EQ("Some Song\r\n01:23 - 03:45", info);
  EXPECT_EQ((Sent{"query 124 0 @7", "query 125 0 @7", "query 105 0 @7", "query 105 1 @7", "query 212 4 @7",
                  "query 211 4 @7"}),
            port.sent);
  EXPECT_EQ((Sent{"open @7", "copy 4096 8192", "copy 32768 8192"}), port.reads);
}

// A player that cannot give the whole track: what is left of the texts passed in.
struct DegradedCase {
  const char* name;
  std::function<void(PortDouble&)> degrade;
  const char* title;
  const char* file;
  const char* info;
  Sent reads;
};

// An empty "reads" list means memory was never opened: the link stops at a playlist length of 0 or
// less, or when no player is found.
const DegradedCase kDegraded[] = {
    // The texts are not read at all: title and file stay as passed, the info is emptied.
    {"EmptyPlaylist", [](PortDouble& p) { p.Answer(124, 0); }, "old title", "old file", "", {}},
    {"NegativePlaylistLength", [](PortDouble& p) { p.Answer(124, -1); }, "old title", "old file", "", {}},
    {"NoPlayer", [](PortDouble& p) { p.windows.clear(); }, "old title", "old file", "", {}},
    // Texts read, but neither position nor length: the info stays as passed.
    {"NeitherPositionNorLength",
     [](PortDouble& p) { p.answers[105] = [](int32_t) { return -1; }; },
     "Some Song", "C:\\Music\\song.mp3", "old info", {"open @7", "copy 4096 8192", "copy 32768 8192"}},
    // The process cannot be read: empty texts, the times still shown.
    {"ProcessCannotBeOpened", [](PortDouble& p) { p.memoryOpens = false; }, "", "", "\r\n01:23 - 03:45",
     {"open @7"}},
};

void PrintTo(const DegradedCase& c, std::ostream* os) { *os << c.name; }

class DegradedTrackInfo : public TrackInfoTest, public ::testing::WithParamInterface<DegradedCase> {};

// None of these partial failures shows a box; the caller only gets the adjusted texts.
TEST_P(DegradedTrackInfo, KeepsOrEmptiesEachText) {
  GetParam().degrade(port);
  Read();
  EXPECT_EQ(GetParam().title, title);
  EXPECT_EQ(GetParam().file, file);
  EXPECT_EQ(GetParam().info, info);
  EXPECT_EQ(GetParam().reads, port.reads);
  EXPECT_TRUE(desktop.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, DegradedTrackInfo, ::testing::ValuesIn(kDegraded),
                         [](const auto& info) { return std::string(info.param.name); });

// The position is cut to whole seconds (59999 ms gives 00:59), and a negative position shows
// 00:00. Minutes are not capped (7503 s gives 125:03), and a negative length shows --:--.
TEST_F(TrackInfoTest, TimeTextTable) {
  struct {
    int32_t positionMs, lengthSeconds;
    const char* times;
  } cases[] = {
      {59999, 60, "00:59 - 01:00"},  {-1, 225, "00:00 - 03:45"},   {0, 0, "00:00 - 00:00"},
      {7503000, 7503, "125:03 - 125:03"}, {83400, -1, "01:23 - --:--"},
  };
  for (const auto& c : cases) {
    Times(c.positionMs, c.lengthSeconds);
    Read();
    EXPECT_EQ(std::string("Some Song\r\n") + c.times, info) << c.positionMs << " " << c.lengthSeconds;
  }
}

// Each copy asks for 8192 bytes and the text ends at the first terminator or at the last byte
// copied: 8191 'b's then a terminator give 8191, 9000 'a's give 8192, and a 5-byte region gives
// "short".
TEST_F(TrackInfoTest, TextsEndAtTheTerminatorOrAfter8192BytesAndAFailedCopyIsEmpty) {
  std::string filler(9000, 'a');
  struct {
    const char* name;
    std::string region;  // at 0x1000
    std::string title;
  } cases[] = {
      {"terminator at the last byte", std::string(8191, 'b') + '\0' + "cc", std::string(8191, 'b')},
      {"no terminator in 8192 bytes", filler, std::string(8192, 'a')},
      {"region ends before 8192 bytes without terminator", "short", "short"},
      {"region ends right after the terminator", std::string("end\0", 4), "end"},
      {"empty text", std::string(1, '\0'), ""},
  };
  for (const auto& c : cases) {
    port.memory[0x1000] = c.region;
    Read();
    EXPECT_EQ(c.title, title) << c.name;
  }
  // With the title region gone, Copy returns 0 and the title is empty, yet the file is still read
  // and the info keeps its times after an empty first line.
  port.memory.erase(0x1000);
  Read();
  EXPECT_EQ("", title);
  EXPECT_EQ("C:\\Music\\song.mp3", file);
  EXPECT_EQ("\r\n01:23 - 03:45", info);
  // Every copy, whatever the region's size, asks for the full 8192 bytes.
  for (const std::string& read : port.reads)
    if (read.rfind("copy", 0) == 0) {
      EXPECT_EQ(" 8192", read.substr(read.rfind(' ')));
    }
}

// Action 17 shows the two-line info as hot info with a count of 2, after one lookup. An empty
// playlist shows nothing at all, and a missing player shows the box with the error icon, where
// command actions show the warning icon.
TEST_F(TrackInfoTest, HotTrackInfoShowsTwoLinesOrTheErrorBox) {
  RunAction(actions, 17);
  ASSERT_EQ(1u, desktop.hotInfo.size());
  EXPECT_EQ("Some Song\r\n01:23 - 03:45", desktop.hotInfo[0].first);
  EXPECT_EQ(2, desktop.hotInfo[0].second);
  EXPECT_EQ(1u, port.finds.size());

  port.Answer(124, 0);
  RunAction(actions, 17);
  EXPECT_EQ(1u, desktop.hotInfo.size());
  EXPECT_TRUE(desktop.boxes.empty());

  NoPlayer();
  RunAction(actions, 17);
  ASSERT_EQ(1u, desktop.boxes.size());
  EXPECT_EQ("Cannot find Winamp handle", desktop.boxes[0].text);
  EXPECT_EQ("Error !!!", desktop.boxes[0].caption);
  EXPECT_EQ(mb::kIconError, desktop.boxes[0].flags);
}

// Actions 1, 2 and 5 run play, previous and next. Next still sends its command first with a single
// lookup, whether or not info is shown afterwards.
TEST_F(TrackInfoTest, InformationAfterPlayPreviousAndNextFollowsTheSettings) {
  struct {
    bool onPlay, prevNext;
    size_t afterPlay, afterPrev, afterNext;
  } cases[] = {
      {false, false, 0, 0, 0},
      {true, false, 1, 0, 0},
      {false, true, 0, 1, 1},
      {true, true, 1, 0, 0},  // the watcher shows the new title then
  };
  for (const auto& c : cases) {
    Set([&](TSettings& s) { s.ShowInfoOnPlay = c.onPlay; s.ShowPrevNextTrackInfo = c.prevNext; });
    SCOPED_TRACE(std::to_string(c.onPlay) + std::to_string(c.prevNext));
    desktop.hotInfo.clear();
    RunAction(actions, 1);
    EXPECT_EQ(c.afterPlay, desktop.hotInfo.size());
    desktop.hotInfo.clear();
    RunAction(actions, 2);
    EXPECT_EQ(c.afterPrev, desktop.hotInfo.size());
    desktop.hotInfo.clear();
    port.sent.clear();
    port.finds.clear();
    RunAction(actions, 5);
    EXPECT_EQ(c.afterNext, desktop.hotInfo.size());
    EXPECT_EQ("cmd 40048 @7", port.sent.front());
    EXPECT_EQ(1u, port.finds.size());
  }
  // Play with info on shows the same two-line text as the hot info action.
  Set([](TSettings& s) { s.ShowInfoOnPlay = true; });
  desktop.hotInfo.clear();
  RunAction(actions, 1);
  ASSERT_EQ(1u, desktop.hotInfo.size());
  EXPECT_EQ("Some Song\r\n01:23 - 03:45", desktop.hotInfo[0].first);
  EXPECT_EQ(2, desktop.hotInfo[0].second);
}

// The text names the state after the toggle: 0 gives ON and 1 gives OFF. The cases 0x100 and
// 0x7FFFFF00, which also give ON, fit with only the low bits of the answer deciding. The hot info
// line count is 1.
TEST_F(PlayerLinkTest, ToggleStatusNamesTheStateTheToggleWillSet) {
  struct {
    bool shuffle;
    int32_t answer;
    const char* text;
  } cases[] = {
      {true, 0, "Shuffle ON"}, {true, 1, "Shuffle OFF"}, {true, 0x100, "Shuffle ON"},
      {false, 0, "Repeat ON"}, {false, 1, "Repeat OFF"}, {false, 0x7FFFFF00, "Repeat ON"},
  };
  Set([](TSettings& s) { s.ShowShuffleStatus = s.ShowRepeatStatus = true; });
  for (const auto& c : cases) {
    port.Answer(c.shuffle ? 250 : 251, c.answer);
    desktop.hotInfo.clear();
    RunAction(actions, c.shuffle ? 12 : 13);
    ASSERT_EQ(1u, desktop.hotInfo.size()) << c.text;
    EXPECT_EQ(c.text, desktop.hotInfo[0].first);
    EXPECT_EQ(1, desktop.hotInfo[0].second);
  }
}

// Start appends "Winamp.exe" with no separator added, so "C:\\Apps\\Player" becomes
// "C:\\Apps\\PlayerWinamp.exe". The folder passed is the file path up to and including its last
// backslash, or empty when there is none. No window lookup happens.
TEST_F(PlayerLinkTest, RunWinampJoinsFolderAndFileAndPassesTheFolderPart) {
  struct {
    const char* path;
    const char* file;
    const char* folder;
  } cases[] = {
      {"C:\\Program Files\\WinAmp\\", "C:\\Program Files\\WinAmp\\Winamp.exe", "C:\\Program Files\\WinAmp\\"},
      {"C:\\Apps\\Player", "C:\\Apps\\PlayerWinamp.exe", "C:\\Apps\\"},
      {"", "Winamp.exe", ""},
  };
  for (const auto& c : cases) {
    desktop.starts.clear();
    EXPECT_EQ(LinkOutcome::Done, link.Start(c.path).outcome);
    ASSERT_EQ(1u, desktop.starts.size());
    EXPECT_EQ(c.file, desktop.starts[0].first);
    EXPECT_EQ(c.folder, desktop.starts[0].second);
  }
  EXPECT_TRUE(port.finds.empty());
  EXPECT_TRUE(desktop.boxes.empty());
}

// A start code of 32 or less makes StartFailed and keeps the code; above 32 gives Done with code
// 0. The link shows nothing itself. Action 16 shows a box only for codes 0, 2, 3, 11, 30 and 32,
// and other failing codes such as 1, 4, 12 and 25 stay as silent as a success.
TEST_F(PlayerLinkTest, RunWinampShowsTheStartErrorsText) {
  const std::pair<int, const char*> cases[] = {
      {0, "Out of Memory or Resourches."},
      {2, "File not found."},
      {3, "Path not found."},
      {11, "The .EXE file is invalid (non-Win32 .EXE or error in .EXE image)."},
      {30, "The DDE transaction could not be completed because other DDE transactions were being processed."},
      {32, "The specified dynamic-link library was not found."},
      {1, nullptr}, {4, nullptr}, {12, nullptr}, {25, nullptr}, {33, nullptr}, {42, nullptr},
  };
  Set([](TSettings& s) { s.WinAmpPath = "C:\\Apps\\"; });
  for (const auto& c : cases) {
    desktop.boxes.clear();
    desktop.startCode = c.first;
    LinkResult started = link.Start("C:\\Apps\\");
    EXPECT_EQ(c.first <= 32 ? LinkOutcome::StartFailed : LinkOutcome::Done, started.outcome) << c.first;
    EXPECT_EQ(c.first <= 32 ? c.first : 0, started.startCode);
    EXPECT_TRUE(desktop.boxes.empty());
    RunAction(actions, 16);
    if (!c.second) {
      EXPECT_TRUE(desktop.boxes.empty()) << c.first;
      continue;
    }
    ASSERT_EQ(1u, desktop.boxes.size()) << c.first;
    // The shell's text, then the program tried and where to set its folder.
    EXPECT_EQ(std::string(c.second) +
                  "\r\n\r\nTried to start:\r\nC:\\Apps\\Winamp.exe\r\n\r\nSet the player's folder in Settings, "
                  "Winamp Path.",
              desktop.boxes[0].text);
    // The path that was tried is also returned in the result, the same one the box names.
    EXPECT_EQ("C:\\Apps\\Winamp.exe", started.tried);
    EXPECT_EQ("Error !!!", desktop.boxes[0].caption);
    EXPECT_EQ(mb::kIconWarning, desktop.boxes[0].flags);
  }
}

}  // namespace
