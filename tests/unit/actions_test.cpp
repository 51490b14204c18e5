/*
 * Tests ExecAction, which turns an action index and set into player messages, a program start, a
 * call to the panel opener or a warning box, and the MessageFor and Show pair, which turns a link
 * outcome into a box, hot info or nothing. PlayerFixture supplies `port`, whose `sent` list
 * records player messages as text lines, `desktop`, which records boxes, hot info lines and
 * program starts, `actions`, and `Set` for changing the settings in force. These records build up
 * over the calls in one test, so each loop clears the lists it compares before every run.
 */
#include <gtest/gtest.h>

#include "actions/actions.h"
#include "actions/outcome_messages.h"
#include "player_doubles.h"

using namespace player_test;
using Sent = std::vector<std::string>;

namespace {

// Expects exactly one box, the one ExecAction shows for an index it does not know. If the count is
// wrong, the ASSERT leaves only this helper and the caller goes on.
class ActionsTest : public PlayerFixture {
 protected:
  void ExpectIncorrectActionBox() {
    ASSERT_EQ(1u, desktop.boxes.size());
    EXPECT_EQ("Incorrect action number", desktop.boxes[0].text);
    EXPECT_EQ("Error !!!", desktop.boxes[0].caption);
    EXPECT_EQ(mb::kIconWarning, desktop.boxes[0].flags);
  }
};

// Each pair is a set-0 index and the lines it must send, in order. Index 15 sends nothing and
// starts a program instead, and 17 and 18 send their one command three times.
TEST_F(ActionsTest, EachCatalogueIndexRunsItsPlayerOperation) {
  const std::pair<uint8_t, Sent> cases[] = {
      {0, {"cmd 40045 @7"}},  {1, {"cmd 40044 @7"}},   {2, {"cmd 40046 @7"}},  {3, {"cmd 40047 @7"}},
      {4, {"cmd 40048 @7"}},  {5, {"cmd 40001 @7"}},   {6, {"query 135 0 @7"}}, {7, {"cmd 40147 @7"}},
      {8, {"cmd 40157 @7"}},  {9, {"cmd 40188 @7"}},   {10, {"cmd 40192 @7"}}, {11, {"cmd 40023 @7"}},
      {12, {"cmd 40022 @7"}}, {13, {"cmd 40321 @7"}},  {14, {"cmd 40323 @7"}}, {15, {}},
      {16, {"query 124 0 @7"}},
      {17, {"cmd 40058 @7", "cmd 40058 @7", "cmd 40058 @7"}},
      {18, {"cmd 40059 @7", "cmd 40059 @7", "cmd 40059 @7"}},
      {19, {"cmd 40148 @7"}}, {20, {"cmd 40144 @7"}},
  };
  // The sent lines and the starts are cleared for each index so that each comparison sees only
  // that index. Boxes are never cleared, so the final check covers all 21 indices at once.
  for (const auto& c : cases) {
    port.sent.clear();
    desktop.starts.clear();
    ExecAction(actions, c.first, 0);
    EXPECT_EQ(c.second, port.sent) << "index " << int(c.first);
    // Index 15 is the only entry expected to start a program.
    EXPECT_EQ(c.first == 15 ? 1u : 0u, desktop.starts.size()) << "index " << int(c.first);
  }
  EXPECT_TRUE(desktop.boxes.empty());
}

// Set 0 runs the catalogue, set 1 with index 0 opens the hot button panel, every other set is
// ignored; nothing but the panel opener is reached on the way.
TEST_F(ActionsTest, DecisionTable) {
  // `withOpener` decides whether actions.openPanel is set, `opens` is whether it must be called
  // once, and `box` is whether the incorrect-action box must appear.
  struct {
    uint8_t index, set;
    bool withOpener;
    bool opens, box;
  } cases[] = {
      {22, 0, false, false, true},   // outside the catalogue
      {100, 0, false, false, true},
      {255, 0, false, false, true},
      {0, 1, true, true, false},     // the panel
      {1, 1, true, false, true},     // set 1 knows only index 0
      {0, 1, false, false, false},   // no panel to open
      {0, 2, true, false, false},    // other sets do nothing
      {30, 2, true, false, false},
      {0, 3, true, false, false},
      {30, 3, true, false, false},
      {0, 255, true, false, false},
      {30, 255, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("index " + std::to_string(c.index) + " set " + std::to_string(c.set) +
                 (c.withOpener ? " with opener" : " without opener"));
    int opened = 0;
    // When openPanel is null, set 1 index 0 must neither call anything nor show a box, as the row
    // "no panel to open" expects.
    if (c.withOpener)
      actions.openPanel = [&] { ++opened; };
    else
      actions.openPanel = nullptr;
    desktop.boxes.clear();
    ExecAction(actions, c.index, c.set);
    EXPECT_EQ(c.opens ? 1 : 0, opened);
    if (c.box)
      ExpectIncorrectActionBox();
    else
      EXPECT_TRUE(desktop.boxes.empty());
    // No row may reach the player window or start a program. Either would mean the set was sent on
    // to the catalogue.
    EXPECT_TRUE(port.finds.empty());
    EXPECT_TRUE(desktop.starts.empty());
  }
  // The last lambda captures `opened`, a loop local that is gone after the loop, so it is cleared
  // before the test ends.
  actions.openPanel = nullptr;
}

// With both status settings off, 11 and 12 only send their commands and show no hot info.
TEST_F(ActionsTest, ToggleActionsShowTheirStateOnlyWhenTheSettingAsks) {
  ExecAction(actions, 11, 0);
  ExecAction(actions, 12, 0);
  EXPECT_EQ((Sent{"cmd 40023 @7", "cmd 40022 @7"}), port.sent);
  EXPECT_TRUE(desktop.hotInfo.empty());

  port.sent.clear();
  // With the settings on, each toggle first sends its query and then its command, and each adds
  // one hot info line.
  Set([](TSettings& s) { s.ShowShuffleStatus = true; s.ShowRepeatStatus = true; });
  ExecAction(actions, 11, 0);
  ExecAction(actions, 12, 0);
  EXPECT_EQ((Sent{"query 250 0 @7", "cmd 40023 @7", "query 251 0 @7", "cmd 40022 @7"}), port.sent);
  ASSERT_EQ(2u, desktop.hotInfo.size());
  EXPECT_EQ("Shuffle ON", desktop.hotInfo[0].first);
  EXPECT_EQ("Repeat ON", desktop.hotInfo[1].first);
}

// The folder is read at the moment of each start, so a changed WinAmpPath applies to the next run.
// The executable name is appended to the folder as stored, trailing backslash included.
TEST_F(ActionsTest, RunWinampUsesTheFolderSetAtThatMoment) {
  ExecAction(actions, 15, 0);
  Set([](TSettings& s) { s.WinAmpPath = "E:\\Other\\"; });
  ExecAction(actions, 15, 0);
  ASSERT_EQ(2u, desktop.starts.size());
  EXPECT_EQ("C:\\Program Files\\WinAmp\\Winamp.exe", desktop.starts[0].first);
  EXPECT_EQ("E:\\Other\\Winamp.exe", desktop.starts[1].first);
  EXPECT_TRUE(port.sent.empty());
}

TEST_F(ActionsTest, HotTrackInfoActionShowsTheTrack) {
  // The answer to 212 is the address 0x100, where the memory holds the title. The explicit length
  // 5 keeps the terminating zero byte in the string.
  port.Answer(124, 1);
  port.answers[212] = [](int32_t) { return 0x100; };
  port.memory[0x100] = std::string("Tune\0", 5);
  ExecAction(actions, 16, 0);
  ASSERT_EQ(1u, desktop.hotInfo.size());
  EXPECT_EQ("Tune\r\n00:00 - 00:00", desktop.hotInfo[0].first);
}

// The first run, with ShowPrevNextTrackInfo still off, sends its commands but shows nothing. After
// Set turns it on, both volume actions show one-line hot info.
TEST_F(ActionsTest, VolumeActionsShowTheVolumeReachedWhenTheHotInfoIsOn) {
  port.memory[0x449E60] = std::string(1, static_cast<char>(163));  // the player's volume byte: 64 %
  ExecAction(actions, 17, 0);
  EXPECT_TRUE(desktop.hotInfo.empty());

  Set([](TSettings& s) { s.ShowPrevNextTrackInfo = true; });
  ExecAction(actions, 17, 0);
  ExecAction(actions, 18, 0);
  ASSERT_EQ(2u, desktop.hotInfo.size());
  EXPECT_EQ("Volume 64%", desktop.hotInfo[0].first);
  EXPECT_EQ(1, desktop.hotInfo[0].second);

  // Without a player nothing is sent and there is no volume to show, only the usual box.
  port.windows.clear();
  // Only the hot info is cleared. No box had appeared before this point, so the one box counted is
  // the one from this player-less run.
  desktop.hotInfo.clear();
  ExecAction(actions, 17, 0);
  EXPECT_TRUE(desktop.hotInfo.empty());
  EXPECT_EQ(1u, desktop.boxes.size());
}

// Builds a LinkResult with only the fields a case needs. The defaults give no start code, empty
// info and the shuffle switch.
LinkResult Outcome(LinkOutcome outcome, int startCode = 0, std::string info = "",
                   PlayerSwitch which = PlayerSwitch::Shuffle) {
  LinkResult result;
  result.outcome = outcome;
  result.startCode = startCode;
  result.info = std::move(info);
  result.which = which;
  return result;
}

// What each outcome shows; box texts and captions come from the language in force.
TEST(OutcomeMessages, EachOutcomeHasItsBoxOrHotInfoOrNothing) {
  // Each text gets its own value, so the table can show which box texts and captions come from the
  // language.
  TLang lang;
  lang.Errors.NotFindHandle = "no player";
  lang.Errors.ErrorCreateIni = "no ini";
  lang.Other.Error = "Oops";
  lang.Other.PlayerTried = "looked at";
  lang.Other.PlayerWhere = "set it there";
  // The path tried is in code page 1252 (\xE4). The expected box carries it converted to UTF-8
  // (\xC3\xA4), between the two language lines.
  LinkResult tried = Outcome(LinkOutcome::StartFailed, 2);
  tried.tried = "C:\\Pl\xE4yer\\Winamp.exe";  // in the system's code page (1252 in the tests)
  using K = UserMessage::Kind;
  // Start code 2 gives the fixed text "File not found." rather than a language text, while start
  // code 4 gives no message at all. Hot info messages carry a line count and no caption or flags.
  const struct {
    const char* name;
    UserMessage message;
    K kind;
    const char* text;
    const char* caption;
    unsigned flags;
    int lines;
  } cases[] = {
      {"done", MessageFor(Outcome(LinkOutcome::Done), lang), K::None, "", "", 0, 0},
      {"not running", MessageFor(Outcome(LinkOutcome::NotRunning), lang), K::Box, "no player", "Oops",
       mb::kIconWarning, 0},
      {"not running, hot info", MessageFor(Outcome(LinkOutcome::NotRunning), lang, mb::kIconError), K::Box,
       "no player", "Oops", mb::kIconError, 0},
      {"start failed", MessageFor(Outcome(LinkOutcome::StartFailed, 2), lang), K::Box, "File not found.", "Oops",
       mb::kIconWarning, 0},
      {"start failed, the path tried told", MessageFor(tried, lang), K::Box,
       "File not found.\r\n\r\nlooked at\r\nC:\\Pl\xC3\xA4yer\\Winamp.exe\r\n\r\nset it there", "Oops",
       mb::kIconWarning, 0},
      {"start failed without text", MessageFor(Outcome(LinkOutcome::StartFailed, 4), lang), K::None, "", "", 0, 0},
      {"track info", MessageFor(Outcome(LinkOutcome::TrackInfo, 0, "Song\r\n00:01 - 00:02"), lang), K::HotInfo,
       "Song\r\n00:01 - 00:02", "", 0, 2},
      {"shuffle on", MessageFor(Outcome(LinkOutcome::SwitchedOn, 0, "", PlayerSwitch::Shuffle), lang), K::HotInfo,
       "Shuffle ON", "", 0, 1},
      {"shuffle off", MessageFor(Outcome(LinkOutcome::SwitchedOff, 0, "", PlayerSwitch::Shuffle), lang), K::HotInfo,
       "Shuffle OFF", "", 0, 1},
      {"repeat on", MessageFor(Outcome(LinkOutcome::SwitchedOn, 0, "", PlayerSwitch::Repeat), lang), K::HotInfo,
       "Repeat ON", "", 0, 1},
      {"repeat off", MessageFor(Outcome(LinkOutcome::SwitchedOff, 0, "", PlayerSwitch::Repeat), lang), K::HotInfo,
       "Repeat OFF", "", 0, 1},
      {"settings file ready", MessageFor(SettingsFileOutcome::Ready, lang), K::None, "", "", 0, 0},
      {"settings file declined", MessageFor(SettingsFileOutcome::Declined, lang), K::None, "", "", 0, 0},
      {"settings file cannot be created", MessageFor(SettingsFileOutcome::CannotCreate, lang), K::Box, "no ini",
       "Oops", mb::kOk | mb::kIconError, 0},
  };
  // Checks all five fields of every message, so a stray caption or flag on a hot info message also
  // fails.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.kind, c.message.kind);
    EXPECT_EQ(c.text, c.message.text);
    EXPECT_EQ(c.caption, c.message.caption);
    EXPECT_EQ(c.flags, c.message.flags);
    EXPECT_EQ(c.lines, c.message.lines);
  }
}

// Kind None shows nothing even though it has text. A Box passes text, caption and flags, and
// HotInfo passes its text and line count.
TEST(OutcomeMessages, ShowPutsABoxOrHotInfoOnTheDesktopAndNothingElse) {
  RecordingDesktop desktop;
  Show({UserMessage::Kind::None, "ignored", "", 0, 0}, desktop);
  EXPECT_TRUE(desktop.boxes.empty());
  EXPECT_TRUE(desktop.hotInfo.empty());
  Show({UserMessage::Kind::Box, "text", "caption", mb::kIconWarning}, desktop);
  Show({UserMessage::Kind::HotInfo, "info", "", 0, 2}, desktop);
  ASSERT_EQ(1u, desktop.boxes.size());
  EXPECT_EQ("text", desktop.boxes[0].text);
  EXPECT_EQ("caption", desktop.boxes[0].caption);
  EXPECT_EQ(mb::kIconWarning, desktop.boxes[0].flags);
  ASSERT_EQ(1u, desktop.hotInfo.size());
  EXPECT_EQ("info", desktop.hotInfo[0].first);
  EXPECT_EQ(2, desktop.hotInfo[0].second);
}

}  // namespace
