// Reading and writing the settings HotKeyModifier, MediaKeys and PanelClick.
#include <gtest/gtest.h>

#include "settings/input_choices.h"

namespace {

// Names match regardless of case and of blanks around '+'. An empty string counts as absent and
// gives the default without being listed. Each field with an unknown spelling adds one entry, so
// "Alt+Ctrl", "yes" and "Tray" give 3.
TEST(InputChoices, EachValueReadsAsItsChoiceAndUnknownOnesAsTheDefaultListedOnce) {
  const struct {
    const char* modifier;
    const char* media;
    const char* click;
    HotKeyModifier wantModifier;
    bool wantMedia;
    PanelClick wantClick;
    // how many of the three values read.unknown lists
    size_t unknown;
  } cases[] = {
      {"Win", "False", "Anywhere", HotKeyModifier::Win, false, PanelClick::Anywhere, 0},
      {"", "", "", HotKeyModifier::Win, false, PanelClick::Anywhere, 0},  // absent: the defaults
      {"Ctrl+Alt", "True", "Ctrl", HotKeyModifier::CtrlAlt, true, PanelClick::Ctrl, 0},
      {"ctrl + shift", "true", "trayicon", HotKeyModifier::CtrlShift, true, PanelClick::TrayIcon, 0},
      {"Alt+Shift", "False", "Off", HotKeyModifier::AltShift, false, PanelClick::Off, 0},
      {"Ctrl+Win", "False", "OFF", HotKeyModifier::CtrlWin, false, PanelClick::Off, 0},
      {"Off", "False", "Anywhere", HotKeyModifier::Off, false, PanelClick::Anywhere, 0},
      {"Alt+Ctrl", "yes", "Tray", HotKeyModifier::Win, false, PanelClick::Anywhere, 3},
      {"Ctrl", "1", "Anywhere", HotKeyModifier::Win, false, PanelClick::Anywhere, 2},
  };
  // A fresh TSettings per case, so no value carries over from the previous case.
  for (const auto& c : cases) {
    TSettings s;
    s.HotKeyModifier = c.modifier;
    s.MediaKeys = c.media;
    s.PanelClick = c.click;
    const ReadChoices read = ReadInputChoices(s);
    EXPECT_EQ(c.wantModifier, read.choices.modifier) << c.modifier;
    EXPECT_EQ(c.wantMedia, read.choices.mediaKeys) << c.media;
    EXPECT_EQ(c.wantClick, read.choices.panelClick) << c.click;
    EXPECT_EQ(c.unknown, read.unknown.size()) << c.modifier << " " << c.media << " " << c.click;
  }
}

// usedInstead holds the default's setting spelling, not the rejected value.
TEST(InputChoices, AnUnknownValueNamesItsKeyTheValueAndTheDefaultUsed) {
  TSettings s;
  s.PanelClick = "Middle";
  const ReadChoices read = ReadInputChoices(s);
  ASSERT_EQ(1u, read.unknown.size());
  EXPECT_EQ("PanelClick", read.unknown[0].key);
  EXPECT_EQ("Middle", read.unknown[0].value);
  EXPECT_EQ("Anywhere", read.unknown[0].usedInstead);
}

// Every modifier, click and media combination must store and read back unchanged with nothing
// unknown; the last part pins the exact spellings written.
TEST(InputChoices, EveryChoiceIsWrittenAsTheFileSpellsItAndReadsBack) {
  for (HotKeyModifier modifier : kHotKeyModifiers)
    for (PanelClick click : kPanelClicks)
      for (bool media : {false, true}) {
        TSettings s;
        StoreInputChoices({modifier, media, click}, s);
        const ReadChoices read = ReadInputChoices(s);
        EXPECT_TRUE(read.unknown.empty()) << s.HotKeyModifier << " " << s.PanelClick;
        EXPECT_EQ(modifier, read.choices.modifier);
        EXPECT_EQ(media, read.choices.mediaKeys);
        EXPECT_EQ(click, read.choices.panelClick);
      }
  TSettings s;
  StoreInputChoices({HotKeyModifier::CtrlAlt, true, PanelClick::TrayIcon}, s);
  EXPECT_EQ("Ctrl+Alt", s.HotKeyModifier);
  EXPECT_EQ("True", s.MediaKeys);
  EXPECT_EQ("TrayIcon", s.PanelClick);
}

}  // namespace
