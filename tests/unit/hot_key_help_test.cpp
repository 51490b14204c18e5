// The hotkey help: its text from the language texts, and the box it is shown in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop.h"
#include "recording_desktop.h"
#include "settings/language_texts.h"
#include "settings/settings.h"
#include "ui/hot_key_help.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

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

TEST(HotKeyHelp, ARenamedTextChangesWhatFollowsTheKeyNotTheKey) {
  TLangHotKey texts;
  texts.HotKey18 = "Louder";
  texts.GBText = "";
  std::vector<std::string> lines = Lines(HotKeyHelpText(texts));
  EXPECT_EQ("", lines[0]);
  EXPECT_EQ("UP Arrow >>> Louder", lines[18]);
}

TEST(HotKeyHelp, ShowsAnInformationBoxWithTheLanguagesCaption) {
  RecordingDesktop desktop;
  TLang lang;
  lang.HotKey.Caption = "Keys";
  lang.HotKey.HotKey1 = "Go";
  ShowHotKeyHelp(desktop, lang);
  ASSERT_EQ(1u, desktop.boxes.size());
  EXPECT_EQ("Keys", desktop.boxes[0].caption);
  EXPECT_EQ(mb::kIconInformation, desktop.boxes[0].flags);
  EXPECT_EQ(HotKeyHelpText(lang.HotKey), desktop.boxes[0].text);
  EXPECT_NE(std::string::npos, desktop.boxes[0].text.find("\r\nX >>> Go\r\n"));
}

}  // namespace
