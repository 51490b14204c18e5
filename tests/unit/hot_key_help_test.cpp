// The hotkey help: its text from the language texts, and the box it is shown in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop.h"
#include "recording_desktop.h"
#include "settings/language_texts.h"
#include "ui/hot_key_help.h"
#include "ui/input_problems.h"

namespace {

// Splits on CR LF only and always keeps the piece after the last separator. So "a\r\nb" gives
// {"a", "b"}, a text ending in CR LF gives a final empty string, and an empty text gives one empty
// line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

// Entry 0 is the heading and entry i holds the hotkey of action i - 1, so the 22 keys give 23
// entries. lines[17] is action 16 and lines[22] is the last key.
TEST(HotKeyHelp, FirstLineIsGBTextThenOneLinePerKeyInTheHookTablesOrder) {
  std::vector<std::string> lines = Lines(HotKeyHelpText(TLangHotKey()));
  ASSERT_EQ(23u, lines.size());
  EXPECT_EQ("Hot Keys : Use Window Key +", lines[0]);
  EXPECT_EQ("X >>> Play Track", lines[1]);
  EXPECT_EQ("I >>> \"Hot\" track info", lines[17]);
  EXPECT_EQ("UP Arrow >>> Volume UP", lines[18]);
  EXPECT_EQ("Left Arrow >>> Backward 5 sec.", lines[21]);
  EXPECT_EQ("L >>> Execute Macros", lines[22]);
}

// Only the text after the arrow comes from the language: HotKey18 lands on entry 18 after the
// fixed key name. An empty GBText leaves the heading empty rather than falling back to a default.
TEST(HotKeyHelp, ARenamedTextChangesWhatFollowsTheKeyNotTheKey) {
  TLangHotKey texts;
  texts.HotKey18 = "Louder";
  texts.GBText = "";
  std::vector<std::string> lines = Lines(HotKeyHelpText(texts));
  EXPECT_EQ("", lines[0]);
  EXPECT_EQ("UP Arrow >>> Louder", lines[18]);
}

// With default choices and no failed registrations, the box text equals the one-argument
// HotKeyHelpText. HotKey1 ends up on key X between two CR LF pairs, so it is neither the first nor
// the last line.
TEST(HotKeyHelp, ShowsAnInformationBoxWithTheLanguagesCaption) {
  RecordingDesktop desktop;
  TLangHotKey texts;
  texts.Caption = "Keys";
  texts.HotKey1 = "Go";
  ShowHotKeyHelp(desktop, texts, InputChoices(), {});
  ASSERT_EQ(1u, desktop.boxes.size());
  EXPECT_EQ("Keys", desktop.boxes[0].caption);
  EXPECT_EQ(mb::kIconInformation, desktop.boxes[0].flags);
  EXPECT_EQ(HotKeyHelpText(texts), desktop.boxes[0].text);
  EXPECT_NE(std::string::npos, desktop.boxes[0].text.find("\r\nX >>> Go\r\n"));
}

TEST(HotKeyHelp, ARegisteredModifierShowsWholeCombinationsAndMarksThoseNotRegistered) {
  const InputChoices choices{HotKeyModifier::CtrlAlt, false, PanelClick::Anywhere};
  // Each failure's first field is a hotkey id whose action is id - 1, so 5 marks entry 5 (Next
  // Track) and 18 marks entry 18, while neighbours such as entry 4 stay unmarked.
  std::vector<std::string> lines = Lines(HotKeyHelpText(TLangHotKey(), choices, {{5, 3, 'B'}, {18, 3, 0x26}}));
  ASSERT_EQ(23u, lines.size());
  // Outside the Windows-key choice the heading is GBTextKeys followed by the modifier's name, and
  // every key is prefixed with the whole combination.
  EXPECT_EQ("Hot Keys : Ctrl+Alt +", lines[0]);
  EXPECT_EQ("Ctrl+Alt+X >>> Play Track", lines[1]);
  EXPECT_EQ("Ctrl+Alt+B >>> Next Track   (not registered: another program holds it)", lines[5]);
  EXPECT_EQ("Ctrl+Alt+V >>> Stop Track", lines[4]);
  EXPECT_EQ("Ctrl+Alt+UP Arrow >>> Volume UP   (not registered: another program holds it)", lines[18]);
  EXPECT_EQ("Ctrl+Alt+L >>> Execute Macros", lines[22]);
}

// Media keys add four entries after the 22 hotkeys, 27 in all; the PanelClick choice does not
// change the count.
TEST(HotKeyHelp, MediaKeysFollowTheHotkeysAndOffLeavesOnlyThem) {
  std::vector<std::string> lines = Lines(HotKeyHelpText(TLangHotKey(), {HotKeyModifier::Win, true, PanelClick::Off}));
  ASSERT_EQ(27u, lines.size());
  EXPECT_EQ("Hot Keys : Use Window Key +", lines[0]);
  EXPECT_EQ("L >>> Execute Macros", lines[22]);
  EXPECT_EQ("Play/Pause key >>> Play Track / Pause Track", lines[23]);
  EXPECT_EQ("Stop key >>> Stop Track", lines[24]);
  EXPECT_EQ("Next Track key >>> Next Track", lines[25]);
  EXPECT_EQ("Previous Track key >>> Previous Track", lines[26]);

  // With the modifier off the 22 hotkey entries are gone, leaving the heading and the four media
  // keys. Id 102 marks the second media entry, the Stop key.
  lines = Lines(HotKeyHelpText(TLangHotKey(), {HotKeyModifier::Off, true, PanelClick::Anywhere}, {{102, 0, 0xB2}}));
  ASSERT_EQ(5u, lines.size());
  EXPECT_EQ("Hot Keys : Off", lines[0]);
  EXPECT_EQ("Stop key >>> Stop Track   (not registered: another program holds it)", lines[2]);
}

// The media entry's key label comes from MediaNext, but its action text is HotKey5, the same text
// as the Next Track hotkey. The mark is NotRegistered after three blanks.
TEST(HotKeyHelp, TheNewLinesTakeTheLanguagesTexts) {
  TLangHotKey texts;
  texts.GBTextKeys = "Tasten :";
  texts.NotRegistered = "(belegt)";
  texts.MediaNext = "Weiter-Taste";
  texts.HotKey5 = "Weiter";
  std::vector<std::string> lines =
      Lines(HotKeyHelpText(texts, {HotKeyModifier::AltShift, true, PanelClick::Anywhere}, {{5, 5, 'B'}}));
  EXPECT_EQ("Tasten : Alt+Shift +", lines[0]);
  EXPECT_EQ("Alt+Shift+B >>> Weiter   (belegt)", lines[5]);
  EXPECT_EQ("Weiter-Taste >>> Weiter", lines[25]);
}

// Empty lists show nothing. Otherwise a single warning box first lists unknown values as key=value
// -> default, then the held keys in the help's own format, each part followed by a blank line,
// then closing advice.
TEST(InputProblems, OneBoxListsEveryKeyNotRegisteredAndEveryUnknownValue) {
  const InputChoices choices{HotKeyModifier::CtrlShift, true, PanelClick::Anywhere};
  RecordingDesktop desktop;
  ReportInputProblems(desktop, TLangHotKey(), choices, {}, {});
  EXPECT_TRUE(desktop.boxes.empty());

  ReportInputProblems(desktop, TLangHotKey(), choices, {{2, 6, 'Z'}, {101, 0, 0xB3}},
                      {{"PanelClick", "Middle", "Anywhere"}});
  ASSERT_EQ(1u, desktop.boxes.size());
  EXPECT_EQ("Quorlin HotKeys", desktop.boxes[0].caption);
  EXPECT_EQ(mb::kIconWarning, desktop.boxes[0].flags);
  EXPECT_EQ(
      "Quorlin.ini holds a value Quorlin does not know; the default is used:\r\n"
      "PanelClick=Middle -> Anywhere\r\n"
      "\r\n"
      "Another program holds these keys, so these actions have no hotkey:\r\n"
      "Ctrl+Shift+Z >>> Previous Track\r\n"
      "Play/Pause key >>> Play Track / Pause Track\r\n"
      "\r\n"
      "Choose another modifier in the settings, or close the program that holds the keys.",
      desktop.boxes[0].text);
}

}  // namespace
