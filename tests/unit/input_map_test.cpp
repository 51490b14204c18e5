// What a key or a middle click means under each input choice, and the hook library's side of it.
#include <gtest/gtest.h>

#include "actions/input_map.h"
#include "quorlin_wire.h"
extern "C" {
#include "hot_keys.h"
}

namespace {
using keymod::kAlt;
using keymod::kCtrl;
using keymod::kShift;
using keymod::kWin;
using Kind = KeyDecision::Kind;

// Passed-on decisions carry index -1, the same value the hook library's HotKeyAction gives when no
// action applies.
constexpr KeyDecision Pass{Kind::PassOn, -1};
constexpr KeyDecision Action(int index) { return {Kind::Action, index}; }

// Under Win only the Windows-key bit counts and other held modifiers are ignored. Every other
// choice needs exactly its own modifier set after bits above the four flags are dropped, and Off
// passes everything on.
TEST(InputMap, ModifierKeyAndHeldModifiersGiveAnActionOrPassOn) {
  const struct {
    HotKeyModifier modifier;
    unsigned key;
    unsigned held;
    KeyDecision want;
  } cases[] = {
      {HotKeyModifier::Win, 'B', kWin, Action(4)},
      {HotKeyModifier::Win, 'B', kWin | kShift | kCtrl, Action(4)},  // the hook looks at the Windows key only
      {HotKeyModifier::Win, 'B', kCtrl | kAlt, Pass},
      {HotKeyModifier::Win, 'M', kWin, Pass},
      {HotKeyModifier::CtrlAlt, 'B', kCtrl | kAlt, Action(4)},
      {HotKeyModifier::CtrlAlt, 'B', kWin, Pass},
      {HotKeyModifier::CtrlAlt, 'B', kCtrl | kAlt | kShift, Pass},  // the system matches exactly
      {HotKeyModifier::CtrlAlt, 'B', kCtrl, Pass},
      {HotKeyModifier::CtrlAlt, 0x26, kCtrl | kAlt, Action(17)},
      {HotKeyModifier::CtrlShift, 'L', kCtrl | kShift, Action(21)},
      {HotKeyModifier::CtrlShift, 'L', kCtrl | kAlt, Pass},
      {HotKeyModifier::AltShift, 'X', kAlt | kShift, Action(0)},
      {HotKeyModifier::CtrlWin, 0x25, kCtrl | kWin, Action(20)},
      {HotKeyModifier::CtrlWin, 0x25, kWin, Pass},
      {HotKeyModifier::Off, 'B', kWin, Pass},
      {HotKeyModifier::Off, 'B', 0, Pass},
      {HotKeyModifier::Off, 'B', kCtrl | kAlt, Pass},
      {HotKeyModifier::CtrlAlt, 'B', 0xF0 | kCtrl | kAlt, Action(4)},  // bits beyond the four are not modifiers
  };
  for (const auto& c : cases) {
    const KeyDecision got = DecideKey({c.modifier, false, PanelClick::Anywhere}, c.key, c.held);
    EXPECT_EQ(c.want, got) << SettingText(c.modifier) << " key " << c.key << " held " << c.held;
  }
}

// For all 256 key codes, with and without the Windows key, the default choices {} must agree with
// HotKeyAction for a press (flags 1). That means the same action index, or -1 when the decision is
// not an action.
TEST(InputMap, WithTheWindowsKeyTheDecisionIsTheHookLibrarys) {
  for (unsigned key = 0; key < 256; ++key)
    for (int windowsKey : {0, 1}) {
      const KeyDecision got = DecideKey({}, key, windowsKey ? kWin : 0);
      EXPECT_EQ(HotKeyAction(key, 1, windowsKey), got.kind == Kind::Action ? got.index : -1) << key;
    }
}

// Only the four playback media keys are taken, and only when MediaKeys is on and no modifier is
// held. Play/Pause comes back as its own kind with index -1, to be resolved by PlayPauseAction.
TEST(InputMap, MediaKeysActOnlyWhenOnAndWithoutModifiers) {
  const struct {
    bool on;
    unsigned key;
    unsigned held;
    KeyDecision want;
  } cases[] = {
      {true, 0xB3, 0, {Kind::PlayPause, -1}},
      {true, 0xB2, 0, Action(3)},  // Stop Track
      {true, 0xB0, 0, Action(4)},  // Next Track
      {true, 0xB1, 0, Action(1)},  // Previous Track
      {true, 0xAF, 0, Pass},       // volume up stays the system's
      {true, 0xAE, 0, Pass},       // volume down
      {true, 0xAD, 0, Pass},       // mute
      {true, 0xB0, kCtrl, Pass},
      {false, 0xB3, 0, Pass},
      {false, 0xB0, 0, Pass},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.want, DecideKey({HotKeyModifier::Win, c.on, PanelClick::Anywhere}, c.key, c.held))
        << c.on << " key " << c.key;
}

// For a Play/Pause key the index depends only on the player status at that moment: 3 for Playing
// or Paused, 1 for Stopped, 16 when not running.
TEST(InputMap, PlayPauseTogglesAsTheTrayIconsClickDoes) {
  EXPECT_EQ(3, PlayPauseAction(PlayerStatus::Playing));
  EXPECT_EQ(3, PlayPauseAction(PlayerStatus::Paused));
  EXPECT_EQ(1, PlayPauseAction(PlayerStatus::Stopped));
  EXPECT_EQ(16, PlayPauseAction(PlayerStatus::NotRunning));
}

// Win and Off register nothing with the system while media keys are off. AltShift with media gives
// ids 1 to 22 carrying the modifier, each mapping to action id - 1, then four media keys with no
// modifiers, starting at kMediaKeyIdBase.
TEST(InputMap, SystemHotKeysAreTheTwentyTwoWithTheModifierThenTheMediaKeys) {
  EXPECT_TRUE(SystemHotKeys({HotKeyModifier::Win, false, PanelClick::Anywhere}).empty());
  EXPECT_TRUE(SystemHotKeys({HotKeyModifier::Off, false, PanelClick::Anywhere}).empty());

  const std::vector<SystemHotKey> keys = SystemHotKeys({HotKeyModifier::AltShift, true, PanelClick::Anywhere});
  ASSERT_EQ(26u, keys.size());
  for (const SystemHotKey& key : keys) {
    // What the system reports for each registration must come back as the same action.
    const KeyDecision decision = DecideKey({HotKeyModifier::AltShift, true, PanelClick::Anywhere}, key.virtualKey,
                                           key.modifiers);
    EXPECT_NE(Kind::PassOn, decision.kind) << key.id;
    if (key.id <= 22) {
      EXPECT_EQ(kAlt | kShift, key.modifiers);
      EXPECT_EQ(key.id - 1, decision.index);
    } else {
      EXPECT_EQ(0u, key.modifiers);
    }
  }
  EXPECT_EQ(1, keys[0].id);
  EXPECT_EQ(unsigned('X'), keys[0].virtualKey);
  EXPECT_EQ(kMediaKeyIdBase, keys[22].id);
  EXPECT_EQ(0xB3u, keys[22].virtualKey);

  // With Win and media on, only the four media keys are registered. MediaKeyOf turns an id into
  // its position among them and gives -1 for a hotkey id such as 22.
  const std::vector<SystemHotKey> mediaOnly = SystemHotKeys({HotKeyModifier::Win, true, PanelClick::Anywhere});
  ASSERT_EQ(4u, mediaOnly.size());
  EXPECT_EQ(2, MediaKeyOf(mediaOnly[2].id));
  EXPECT_EQ(0xB0u, mediaOnly[2].virtualKey);
  EXPECT_EQ(-1, MediaKeyOf(22));
  // Key names carry the modifier prefix except under Win.
  EXPECT_EQ("Ctrl+Win+UP Arrow", ActionKeyName(HotKeyModifier::CtrlWin, 17));
  EXPECT_EQ("UP Arrow", ActionKeyName(HotKeyModifier::Win, 17));
}

// Anywhere opens the panel from the hook at any place and Ctrl state, and Ctrl does so only with
// Ctrl held. TrayIcon opens it only through the tray icon's own handler at the tray icon, and Off
// never opens it.
TEST(InputMap, MiddleClickOpensThePanelWhereTheChoiceSaysAndPassesOnElsewhere) {
  using O = ClickOutcome;
  const struct {
    PanelClick click;
    ClickPlace place;
    bool ctrl;
    ClickOutcome want;
  } cases[] = {
      {PanelClick::Anywhere, ClickPlace::Window, false, O::OpenedByHook},
      {PanelClick::Anywhere, ClickPlace::TrayIcon, false, O::OpenedByHook},
      {PanelClick::Anywhere, ClickPlace::Window, true, O::OpenedByHook},
      {PanelClick::Ctrl, ClickPlace::Window, false, O::PassedOn},
      {PanelClick::Ctrl, ClickPlace::Window, true, O::OpenedByHook},
      {PanelClick::Ctrl, ClickPlace::TrayIcon, false, O::PassedOn},
      {PanelClick::Ctrl, ClickPlace::TrayIcon, true, O::OpenedByHook},
      {PanelClick::TrayIcon, ClickPlace::Window, false, O::PassedOn},
      {PanelClick::TrayIcon, ClickPlace::Window, true, O::PassedOn},
      {PanelClick::TrayIcon, ClickPlace::TrayIcon, false, O::OpenedByTrayIcon},
      {PanelClick::TrayIcon, ClickPlace::TrayIcon, true, O::OpenedByTrayIcon},
      {PanelClick::Off, ClickPlace::Window, false, O::PassedOn},
      {PanelClick::Off, ClickPlace::Window, true, O::PassedOn},
      {PanelClick::Off, ClickPlace::TrayIcon, false, O::PassedOn},
      {PanelClick::Off, ClickPlace::TrayIcon, true, O::PassedOn},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.want, DecideMiddleClick(c.click, c.place, c.ctrl))
        << SettingText(c.click) << " place " << int(c.place) << " ctrl " << c.ctrl;
  EXPECT_TRUE(TrayMenuOpensPanel(PanelClick::Off));
  EXPECT_FALSE(TrayMenuOpensPanel(PanelClick::TrayIcon));
}

// Callbacks that MiddleClickTaken calls to learn the Ctrl state: CtrlUp reports released, CtrlDown
// reports held.
int CtrlUp() { return 0; }
int CtrlDown() { return 1; }

// Default choices give mode 0. For every combination, the hook handles hotkeys only under Win. It
// takes a middle click over a window exactly when DecideMiddleClick says the hook opens the panel.
TEST(InputMap, TheHookLibraryTakesWhatTheHookModeOfEachChoiceSays) {
  EXPECT_EQ(0ul, HookModeFor(InputChoices()));  // no property at all means the defaults
  for (HotKeyModifier modifier : kHotKeyModifiers)
    for (PanelClick click : kPanelClicks) {
      const unsigned long mode = HookModeFor({modifier, true, click});
      EXPECT_EQ(modifier == HotKeyModifier::Win, HotKeysByHook(mode) != 0) << SettingText(modifier);
      for (bool ctrl : {false, true})
        EXPECT_EQ(DecideMiddleClick(click, ClickPlace::Window, ctrl) == ClickOutcome::OpenedByHook,
                  MiddleClickTaken(mode, ctrl ? CtrlDown : CtrlUp) != 0)
            << SettingText(click) << " ctrl " << ctrl;
    }
}

}  // namespace
