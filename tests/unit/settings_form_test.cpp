// The settings dialog's form: the settings record shown as control texts and stored back.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "resources/resource_ids.h"
#include "settings/language_texts.h"
#include "settings/settings_record.h"
#include "ui/settings_form.h"

namespace {

// Builds a record with a value in every field the form shows. Tests call it again when they need
// the original values, because StoreForm writes into the record it is given.
TSettings Sample() {
  TSettings s;
  s.WinAmpPath = "D:\\";
  s.HideProgram = true;
  s.ShowRepeatStatus = true;
  s.Timer.AutoSavePls = true;
  s.Font.Name = "Arial";
  s.Font.Delimiter = " - ";
  s.Font.Width = 0;
  s.Font.Height = -16;
  // 65280 is 0xFF00; the form shows colors as decimal text.
  s.Font.Color = 65280;
  s.Font.Cycle = 2000;
  s.Font.Italic = true;
  s.Timer.AutoSavePlsTime = 3;
  s.Timer.MinToAction = 7;
  s.Timer.TimeToAction = "23:15";
  // Timer.Action counts from 1 and the action list entry counts from 0, so Action 20 is shown as
  // entry 19.
  s.Timer.Action = 20;
  s.RemoteControl.ListenPort = 8080;
  s.RemoteControl.UserName = "QLUser";
  // The password is held as base64 and the form shows it decoded, so the password control's
  // expected text differs from this value.
  s.RemoteControl.Password = "Uy9k";
  return s;
}

// Comparing whole maps also fails if the form holds an extra control id. Check boxes for fields
// Sample leaves unset come out false.
TEST(SettingsForm, ShowsEveryFieldAsItsControlsText) {
  TSettingsForm form = FormFromSettings(Sample());
  const std::map<int, std::string> texts = {
      {IDC_WINAMP_PATH, "D:\\"},      {IDC_FONT_NAME, "Arial"},       {IDC_FONT_DELIMITER, " - "},
      {IDC_FONT_WIDTH, "0"},          {IDC_FONT_HEIGHT, "-16"},       {IDC_FONT_COLOR, "65280"},
      {IDC_FONT_CYCLE, "2000"},       {IDC_AUTOSAVE_PLS_TIME, "3"},   {IDC_MIN_TO_ACTION, "7"},
      {IDC_TIME_TO_ACTION, "23:15"},  {IDC_RC_PORT, "8080"},          {IDC_RC_USER, "QLUser"},
      {IDC_RC_PASSWORD, "S/d"}};
  EXPECT_EQ(texts, form.Texts);
  const std::map<int, bool> checks = {
      {IDC_HIDE_PROGRAM, true},        {IDC_WARNING_ON_CLOSE, false},  {IDC_AUTOSAVE_PLS, true},
      {IDC_SHOW_WINAMP_STATUS, false}, {IDC_SHOW_INFO_ON_PLAY, false}, {IDC_SHOW_SHUFFLE_STATUS, false},
      {IDC_SHOW_REPEAT_STATUS, true},  {IDC_SHOW_PREV_NEXT_INFO, false}, {IDC_RC_ENABLED, false},
      {IDC_MEDIA_KEYS, false}};
  EXPECT_EQ(checks, form.Checks);
  // Entry 19 is the zero-based list position of Timer.Action 20.
  EXPECT_EQ(19, form.ActionEntry);
}

// Flips one box at a time and stores it. Only the matching field may change, and every other check
// state must stay as it was.
TEST(SettingsForm, EachCheckBoxStoresItsOwnSetting) {
  const struct {
    int id;
    // Reads the setting a box controls. MediaKeys is text, so its box counts as checked only when
    // the text equals True.
    std::function<bool(const TSettings&)> field;
  } cases[] = {
      {IDC_HIDE_PROGRAM, [](const TSettings& s) { return s.HideProgram; }},
      {IDC_WARNING_ON_CLOSE, [](const TSettings& s) { return s.WarningOnClose; }},
      {IDC_AUTOSAVE_PLS, [](const TSettings& s) { return s.Timer.AutoSavePls; }},
      {IDC_SHOW_WINAMP_STATUS, [](const TSettings& s) { return s.ShowWinampStatus; }},
      {IDC_SHOW_INFO_ON_PLAY, [](const TSettings& s) { return s.ShowInfoOnPlay; }},
      {IDC_SHOW_SHUFFLE_STATUS, [](const TSettings& s) { return s.ShowShuffleStatus; }},
      {IDC_SHOW_REPEAT_STATUS, [](const TSettings& s) { return s.ShowRepeatStatus; }},
      {IDC_SHOW_PREV_NEXT_INFO, [](const TSettings& s) { return s.ShowPrevNextTrackInfo; }},
      {IDC_RC_ENABLED, [](const TSettings& s) { return s.RemoteControl.Enabled; }},
      {IDC_MEDIA_KEYS, [](const TSettings& s) { return s.MediaKeys == "True"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    TSettings s = Sample();
    TSettingsForm form = FormFromSettings(s);
    // Each id is present in Checks, because FormFromSettings filled all ten, so operator[] inserts
    // nothing here.
    form.Checks[c.id] = !form.Checks[c.id];
    StoreForm(form, s);
    // A fresh Sample() gives the original value, since StoreForm has overwritten s.
    EXPECT_NE(c.field(Sample()), c.field(s));
    // Every other box kept its setting.
    TSettingsForm after = FormFromSettings(s);
    // Flipping the box back in the reloaded form must give the original check map. Any other box
    // that changed would show up here.
    after.Checks[c.id] = !after.Checks[c.id];
    EXPECT_EQ(FormFromSettings(Sample()).Checks, after.Checks);
  }
}

// Each case types one text into a fresh form and reads the stored field back as text. Numbers take
// their leading digits with no range check: empty gives 0, 12abc gives 12, and port 70000 is kept.
// Texts are cut to a limit for each field.
TEST(SettingsForm, StoresTextsCutToTheirLimitsAndNumbersLeniently) {
  // 1100 characters exceed every limit tried here: 1023 for the font name, and 255 for the user
  // name and the typed password.
  const std::string long1100(1100, 'n');
  const struct {
    int id;
    std::string typed;
    // Turns the stored field into text so numeric and text fields share one comparison.
    std::function<std::string(const TSettings&)> stored;
    // For MinToAction, 254 zeros plus 42 are read as 255 characters, which end in 4. A
    // 1100-character password is cut to 255, and base64 turns 255 / 3 = 85 groups into 85 * 4 =
    // 340 characters.
    std::string expected;
  } cases[] = {
      {IDC_FONT_CYCLE, "", [](const TSettings& s) { return std::to_string(s.Font.Cycle); }, "0"},
      {IDC_FONT_COLOR, "12abc", [](const TSettings& s) { return std::to_string(s.Font.Color); }, "12"},
      {IDC_FONT_HEIGHT, "16", [](const TSettings& s) { return std::to_string(s.Font.Height); }, "16"},
      {IDC_RC_PORT, "70000", [](const TSettings& s) { return std::to_string(s.RemoteControl.ListenPort); }, "70000"},
      // 255 characters are read: the digits after them are not.
      {IDC_MIN_TO_ACTION, std::string(254, '0') + "42",
       [](const TSettings& s) { return std::to_string(s.Timer.MinToAction); }, "4"},
      {IDC_FONT_NAME, long1100, [](const TSettings& s) { return s.Font.Name; }, long1100.substr(0, 1023)},
      {IDC_FONT_DELIMITER, "", [](const TSettings& s) { return s.Font.Delimiter; }, ""},
      {IDC_TIME_TO_ACTION, "7:5", [](const TSettings& s) { return s.Timer.TimeToAction; }, "7:5"},
      {IDC_RC_USER, long1100, [](const TSettings& s) { return s.RemoteControl.UserName; }, long1100.substr(0, 255)},
      {IDC_RC_PASSWORD, "new pw", [](const TSettings& s) { return s.RemoteControl.Password; }, "bmV3IHB3"},
      {IDC_RC_PASSWORD, "", [](const TSettings& s) { return s.RemoteControl.Password; }, ""},
      {IDC_RC_PASSWORD, long1100, [](const TSettings& s) { return s.RemoteControl.Password.size() == 340 ? "340" : ""; },
       "340"},
      // The folder picker stores the folder; the field is only shown.
      {IDC_WINAMP_PATH, "C:\\Other\\", [](const TSettings& s) { return s.WinAmpPath; }, "D:\\"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    TSettings s = Sample();
    TSettingsForm form = FormFromSettings(s);
    // Only this control's text changes. All other controls keep what FormFromSettings put in, so
    // StoreForm writes them back unchanged.
    form.Texts[c.id] = c.typed;
    StoreForm(form, s);
    EXPECT_EQ(c.expected, c.stored(s));
  }
}

// An untouched password control must store the held text exactly. This holds even for text that is
// not base64, or that decodes to a zero byte and so is shown empty.
TEST(SettingsForm, AnUntouchedPasswordKeepsItsStoredTextAndTheActionIsTheEntryPlusOne) {
  for (const char* stored : {"Uy9k", "80417", "", "AA==", "not base64 at all!"}) {
    SCOPED_TRACE(stored);
    TSettings s = Sample();
    s.RemoteControl.Password = stored;
    StoreForm(FormFromSettings(s), s);
    EXPECT_EQ(stored, s.RemoteControl.Password);
  }
  EXPECT_EQ("", PasswordForDisplay("AA=="));  // a zero byte ends what a control can show
  EXPECT_EQ("S/d", PasswordForDisplay("Uy9k"));

  TSettings s = Sample();
  TSettingsForm form = FormFromSettings(s);
  // Entry 0 is the first action, stored as Timer.Action 1.
  form.ActionEntry = 0;
  StoreForm(form, s);
  EXPECT_EQ(1, s.Timer.Action);
  // Closing unchanged stores what was loaded.
  TSettings unchanged = Sample();
  // Loading into a form and storing straight back is a round trip: the texts match, and Action 20
  // is not shifted by the entry conversion.
  StoreForm(FormFromSettings(unchanged), unchanged);
  EXPECT_EQ(FormFromSettings(Sample()).Texts, FormFromSettings(unchanged).Texts);
  EXPECT_EQ(20, unchanged.Timer.Action);
}

// The form holds list indexes into HotKeyModifierEntries and PanelClickEntries, and storing writes
// the text of the chosen entry. A held value missing from the list is shown as the default entry,
// so storing replaces it.
TEST(SettingsForm, TheInputChoicesAreListEntriesAndAnUnknownValueIsStoredAsTheDefaultShown) {
  TSettings s = Sample();
  s.HotKeyModifier = "Ctrl+Win";
  s.PanelClick = "TrayIcon";
  TSettingsForm form = FormFromSettings(s);
  ASSERT_EQ(6u, HotKeyModifierEntries().size());
  EXPECT_EQ("Ctrl+Win", HotKeyModifierEntries()[form.ModifierEntry]);
  EXPECT_EQ("TrayIcon", PanelClickEntries()[form.PanelClickEntry]);

  // Modifier entry 1 stores Ctrl+Alt, and panel click entry 3 stores Off.
  form.ModifierEntry = 1;
  form.PanelClickEntry = 3;
  StoreForm(form, s);
  EXPECT_EQ("Ctrl+Alt", s.HotKeyModifier);
  EXPECT_EQ("Off", s.PanelClick);
  // MediaKeys is written as False because Sample leaves the media keys box unchecked.
  EXPECT_EQ("False", s.MediaKeys);

  s.HotKeyModifier = "Hyper";
  s.PanelClick = "";
  // Hyper and an empty panel click match no entry. The form shows the default entries, Win and
  // Anywhere, and storing writes those.
  StoreForm(FormFromSettings(s), s);
  EXPECT_EQ("Win", s.HotKeyModifier);
  EXPECT_EQ("Anywhere", s.PanelClick);

  // A form without the three leaves them as they are.
  s.HotKeyModifier = "Hyper";
  // A default-built form carries no choice, so the held modifier is kept even though it is not in
  // the list.
  StoreForm(TSettingsForm(), s);
  EXPECT_EQ("Hyper", s.HotKeyModifier);
}

// Only three language texts are set. The control and label tables still cover every entry, using
// what a fresh TLang holds for the fields left unset.
TEST(SettingsForm, LanguageTextsGoToTheirControlsAndLabelsAndTheActionListEndsWithMacros) {
  TLang lang;
  lang.Settings.FCycle = "Hold :";
  lang.Settings.GBRC = "Web";
  lang.Menu.M_Action1 = "Macro file";
  std::map<int, std::string> byId;
  // Collecting into a map makes a duplicate id lower the count below 17.
  for (const auto& [id, text] : SettingsControlTexts(lang.Settings)) byId[id] = text;
  EXPECT_EQ(17u, byId.size());
  EXPECT_EQ("Web", byId[IDC_GB_REMOTE]);
  EXPECT_EQ("Warning  Message on Close", byId[IDC_WARNING_ON_CLOSE]);
  EXPECT_EQ("Select Font", byId[IDC_SELECT_FONT]);
  std::map<std::string, std::string> labels;
  // Labels are keyed by their text in the dialog resource, not by id. The label reading Delay :
  // takes FCycle.
  for (const auto& [resourceText, text] : SettingsLabelTexts(lang.Settings)) labels[resourceText] = text;
  EXPECT_EQ(16u, labels.size());
  EXPECT_EQ("Hold :", labels["Delay :"]);
  EXPECT_EQ("AutoSave playlist time (Minutes)", labels["AutoSave playlist time (Minutes)"]);

  // Twenty entries match Timer.Action 1 to 20. The last is the menu's macro text, so entry 19
  // stands for Action 20.
  std::vector<std::string> entries = TimerActionEntries(lang.Menu);
  ASSERT_EQ(20u, entries.size());
  EXPECT_EQ("Play Track", entries[0]);
  EXPECT_EQ("Volume Down", entries[18]);
  EXPECT_EQ("Macro file", entries[19]);
}

// ApplyFontDefaults resets only name, color, width and height. Italic, cycle and delimiter keep
// their Sample values.
TEST(SettingsForm, FontDefaultsAndAChosenFontShowAbsoluteSizes) {
  TSettings s = Sample();
  ApplyFontDefaults(s);
  EXPECT_EQ((std::map<int, std::string>{{IDC_FONT_NAME, "Comic Sans MS"},
                                        {IDC_FONT_COLOR, "255"},
                                        {IDC_FONT_WIDTH, "15"},
                                        {IDC_FONT_HEIGHT, "70"}}),
            FontFieldTexts(s.Font));
  EXPECT_TRUE(s.Font.Italic);
  EXPECT_EQ(2000, s.Font.Cycle);
  EXPECT_EQ(" - ", s.Font.Delimiter);

  TFontChoice choice;
  choice.Face = "Tahoma";
  choice.Height = -16;
  choice.Color = 0x0000FF00;
  choice.Underline = true;
  // A chosen font replaces the style flags too. Italic comes out false because the choice left it
  // unset, and Width becomes 0.
  ApplyFontChoice(choice, s);
  EXPECT_EQ(-16, s.Font.Height);
  EXPECT_EQ(0, s.Font.Width);
  EXPECT_FALSE(s.Font.Italic);
  EXPECT_TRUE(s.Font.Underline);
  // The record keeps the negative height -16 while the field shows 16.
  EXPECT_EQ("16", FontFieldTexts(s.Font).at(IDC_FONT_HEIGHT));
  s.Font.Height = INT32_MIN;
  // The magnitude of INT32_MIN is larger than any int32, yet the field must show it exactly.
  EXPECT_EQ("2147483648", FontFieldTexts(s.Font).at(IDC_FONT_HEIGHT));

  // A face field filled to all 32 bytes has no closing zero, so FaceFromField must stop at the
  // given size.
  const char full[32] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P',
                         'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z', 'a', 'b', 'c', 'd', 'e', 'f'};
  EXPECT_EQ(std::string(full, 32), FaceFromField(full, 32));
  // Otherwise the face ends at the first zero byte.
  EXPECT_EQ("Ari", FaceFromField("Ari\0al", 32));
}

}  // namespace
