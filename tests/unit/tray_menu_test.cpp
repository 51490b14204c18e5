/*
 * Checks the tray menu helpers against TLangMenu and TSettings. MenuCommandText gives the language
 * text for command identifiers and no value for submenu items. Submenus are recognised by their
 * fixed resource text but shown with the language's text. MenuItemMarked and MenuItemHasMark
 * decide the check marks, and MeasureTrayItem sizes items from the language's menu size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/tray_menu.h"

namespace {

// A default TLangMenu holds these English texts. The separator 0 answers an empty text rather than
// no value, which sets it apart from a submenu item.
TEST(TrayMenuTexts, EveryCommandShowsItsLanguageText) {
  TLangMenu menu;
  struct {
    uint32_t id;
    std::string text;
  } cases[] = {
      {2, "Hide from process"}, {4, "HotKeys"}, {5, "About"}, {6, "Close"}, {8, "Hot Button Panel"},
      {101, "Settings"}, {102, "Generate INI file"}, {103, "Action in time"}, {104, "Action after time"},
      {201, "Macros"}, {202, "Play Track"}, {205, "Stop Track"}, {209, "Fade Out And Stop Track"},
      {211, "Show Track Info"}, {216, "Play Audio CD"}, {218, "\"Hot\" track Info"}, {220, "Volume Down"},
      {0, ""},  // separator: no text
  };
  for (const auto& c : cases) {
    std::optional<std::string> text = MenuCommandText(menu, c.id);
    ASSERT_TRUE(text.has_value()) << c.id;
    EXPECT_EQ(c.text, *text) << c.id;
  }
}

// Identifiers 201 to 220 read M_Action1 to M_Action20, so 220 follows M_Action20, while 203, left
// unchanged, keeps its default text.
TEST(TrayMenuTexts, ActionItemsFollowTheirOwnKeysWhenALanguageRenamesThem) {
  TLangMenu menu;
  menu.M_Action1 = "Makros";
  menu.M_Action2 = "Spielen";
  menu.M_Action20 = "Leiser";
  EXPECT_EQ("Makros", MenuCommandText(menu, 201));
  EXPECT_EQ("Spielen", MenuCommandText(menu, 202));
  EXPECT_EQ("Leiser", MenuCommandText(menu, 220));
  EXPECT_EQ("Previous Track", MenuCommandText(menu, 203));
}

// Identifiers outside the command table, including a large one, answer no value.
TEST(TrayMenuTexts, OtherIdentifiersAreSubmenuItems) {
  TLangMenu menu;
  for (uint32_t id : {1u, 3u, 7u, 100u, 105u, 200u, 221u, 0x00A3F2C0u})
    EXPECT_FALSE(MenuCommandText(menu, id).has_value()) << id;
}

// Matching is exact, so case and a trailing blank both count, and the language's renamed text is
// not recognised.
TEST(TrayMenuSubmenus, AreRecognisedByResourceTextButShowTheLanguageText) {
  TLangMenu menu;
  menu.M_Settings = "Einstellungen";
  EXPECT_EQ(TraySubmenu::Settings, SubmenuByResourceText("Settings"));
  EXPECT_EQ(TraySubmenu::Timer, SubmenuByResourceText("Timer"));
  EXPECT_EQ(TraySubmenu::Actions, SubmenuByResourceText("Actions"));
  EXPECT_EQ(TraySubmenu::None, SubmenuByResourceText("settings"));
  EXPECT_EQ(TraySubmenu::None, SubmenuByResourceText("Einstellungen"));
  EXPECT_EQ(TraySubmenu::None, SubmenuByResourceText("Timer "));
  EXPECT_EQ("Einstellungen", SubmenuText(menu, TraySubmenu::Settings));
  EXPECT_EQ("Timer", SubmenuText(menu, TraySubmenu::Timer));
  EXPECT_EQ("Actions", SubmenuText(menu, TraySubmenu::Actions));
  EXPECT_EQ("", SubmenuText(menu, TraySubmenu::None));
}

// Scans identifiers 0..230 for marks. A timer action n from 1 to 19 marks item 201 + n, action 20
// marks 201, and 21 marks nothing.
TEST(TrayMenuMarks, FollowTheSettingsAndTheTimerAction) {
  struct Case {
    const char* name;
    void (*set)(TSettings&);
    std::vector<uint32_t> marked;
  };
  const Case cases[] = {
      {"nothing set", [](TSettings&) {}, {}},
      {"hide from process", [](TSettings& s) { s.HideProgram = true; }, {2}},
      {"both timers armed", [](TSettings& s) { s.Timer.ActionInTimeOn = s.Timer.ActionAfterTimeOn = true; },
       {103, 104}},
      {"timer runs the macro file", [](TSettings& s) { s.Timer.Action = 20; }, {201}},
      {"timer stops the track", [](TSettings& s) { s.Timer.Action = 4; }, {205}},
      {"timer plays", [](TSettings& s) { s.Timer.Action = 1; }, {202}},
      {"timer turns the volume down", [](TSettings& s) { s.Timer.Action = 19; }, {220}},
      {"timer action out of range", [](TSettings& s) { s.Timer.Action = 21; }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TSettings settings;
    c.set(settings);
    std::vector<uint32_t> marked;
    for (uint32_t id = 0; id <= 230; ++id)
      if (MenuItemMarked(settings, id)) marked.push_back(id);
    EXPECT_EQ(c.marked, marked);
  }
}

// Only items 2, 103, 104 and 201..220 can carry a mark at all.
TEST(TrayMenuMarks, OnlySettingItemsCarryAMark) {
  std::vector<uint32_t> withMark;
  for (uint32_t id = 0; id <= 230; ++id)
    if (MenuItemHasMark(id)) withMark.push_back(id);
  std::vector<uint32_t> expected = {2, 103, 104};
  for (uint32_t id = 201; id <= 220; ++id) expected.push_back(id);
  EXPECT_EQ(expected, withMark);
}

// A default TLang gives 170 by 25. Items, submenu items included, take MenuWidth and MenuHeight,
// while a separator keeps the width and is one pixel high.
TEST(TrayMenuSize, ItemsTakeTheLanguageSizeAndSeparatorsOnePixel) {
  TLang lang;
  EXPECT_EQ(170, MeasureTrayItem(lang, 5).width);
  EXPECT_EQ(25, MeasureTrayItem(lang, 5).height);
  lang.MenuWidth = 220;
  lang.MenuHeight = 30;
  EXPECT_EQ(220, MeasureTrayItem(lang, 5).width);
  EXPECT_EQ(30, MeasureTrayItem(lang, 5).height);
  EXPECT_EQ(30, MeasureTrayItem(lang, 0x00A3F2C0).height);  // a submenu item
  EXPECT_EQ(220, MeasureTrayItem(lang, 0).width);
  EXPECT_EQ(1, MeasureTrayItem(lang, 0).height);
}

}  // namespace
