/*
 * Maps keys, hotkey registrations and middle clicks to actions under the user's InputChoices,
 * using the catalogue's VirtualKey column and kMediaKeys. SystemHotKeys numbers the registrations
 * so that an identifier maps back to an action index, or through MediaKeyOf to a media key.
 * HookModeFor turns the choices into the hook library's bits. DecideMiddleClick reuses those bits
 * to tell who opens the panel.
 */
#include "actions/input_map.h"

#include <iterator>

#include "actions/actions.h"
#include "quorlin_wire.h"

namespace {

// The key names of the help, in the catalogue's order.
const char* const kKeyNames[ActionCount] = {"X", "Z", "C", "V", "B", "Q", "A", "T", "W", "U", "P",
                                            "S", "G", "H", "Y", "N", "I", "UP Arrow", "Down Arrow",
                                            "Right Arrow", "Left Arrow", "L"};

int CatalogueIndexOf(unsigned virtualKey) {
  for (int i = 0; i < ActionCount; ++i)
    if (ActionCatalogue[i].VirtualKey == virtualKey) return i;
  return -1;
}

// Play/Pause (number 0) depends on the player's state, so it comes back as PlayPause. For example,
// 0xB2 gives index 3, Stop Track.
KeyDecision MediaDecision(unsigned virtualKey) {
  for (const MediaKey& key : kMediaKeys)
    if (key.virtualKey == virtualKey) {
      if (key.actionNumber == 0) return {KeyDecision::Kind::PlayPause, -1};
      return {KeyDecision::Kind::Action, key.actionNumber - 1};
    }
  return {};
}

}  // namespace

unsigned RegisteredModifiers(HotKeyModifier modifier) {
  switch (modifier) {
    case HotKeyModifier::CtrlAlt: return keymod::kCtrl | keymod::kAlt;
    case HotKeyModifier::CtrlShift: return keymod::kCtrl | keymod::kShift;
    case HotKeyModifier::AltShift: return keymod::kAlt | keymod::kShift;
    case HotKeyModifier::CtrlWin: return keymod::kCtrl | keymod::kWin;
    // Win is served by the hook library rather than RegisterHotKey, so it registers nothing.
    case HotKeyModifier::Win:
    case HotKeyModifier::Off: return 0;
  }
  return 0;
}

KeyDecision DecideKey(const InputChoices& choices, unsigned virtualKey, unsigned held) {
  held &= keymod::kAll;
  // Media keys count only when no modifier is held. A key outside their table falls through to the
  // catalogue.
  if (choices.mediaKeys && held == 0) {
    const KeyDecision media = MediaDecision(virtualKey);
    if (media.kind != KeyDecision::Kind::PassOn) return media;
  }
  const int index = CatalogueIndexOf(virtualKey);
  if (index < 0) return {};
  // Under Win, Win+Shift+X still runs Play Track. Otherwise the bits must be equal: CtrlAlt with
  // Ctrl+Alt+Shift+X passes on, and Off, which registers 0, never matches.
  const bool matches = choices.modifier == HotKeyModifier::Win
                           ? (held & keymod::kWin) != 0
                           : RegisteredModifiers(choices.modifier) != 0 && held == RegisteredModifiers(choices.modifier);
  if (!matches) return {};
  return {KeyDecision::Kind::Action, index};
}

int PlayPauseAction(PlayerStatus status) {
  if (status == PlayerStatus::Playing || status == PlayerStatus::Paused) return 3;  // Pause Track
  if (status == PlayerStatus::NotRunning) return 16;                                 // Run Winamp
  return 1;                                                                          // Play Track
}

std::vector<SystemHotKey> SystemHotKeys(const InputChoices& choices) {
  std::vector<SystemHotKey> keys;
  // Win and Off register none of the 22, which leaves only the media keys, identifiers 101 to 104.
  if (const unsigned modifiers = RegisteredModifiers(choices.modifier))
    for (int i = 0; i < ActionCount; ++i) keys.push_back({1 + i, modifiers, ActionCatalogue[i].VirtualKey});
  if (choices.mediaKeys)
    for (int n = 0; n < static_cast<int>(std::size(kMediaKeys)); ++n)
      keys.push_back({kMediaKeyIdBase + n, 0, kMediaKeys[n].virtualKey});
  return keys;
}

std::string ActionKeyName(HotKeyModifier modifier, int index) {
  if (index < 0 || index >= ActionCount) return "";
  if (modifier == HotKeyModifier::Win || modifier == HotKeyModifier::Off) return kKeyNames[index];
  return std::string(SettingText(modifier)) + "+" + kKeyNames[index];
}

int MediaKeyOf(int id) {
  // Identifier 102 gives 1, Stop; identifier 5 gives -1.
  const int media = id - kMediaKeyIdBase;
  return media >= 0 && media < static_cast<int>(std::size(kMediaKeys)) ? media : -1;
}

unsigned long HookModeFor(const InputChoices& choices) {
  unsigned long mode = 0;
  if (choices.modifier != HotKeyModifier::Win) mode |= QUORLIN_HOOK_KEYS_ELSEWHERE;
  if (choices.panelClick == PanelClick::Ctrl) mode |= QUORLIN_HOOK_CLICK_WITH_CTRL;
  if (choices.panelClick == PanelClick::TrayIcon || choices.panelClick == PanelClick::Off)
    mode |= QUORLIN_HOOK_CLICK_ELSEWHERE;
  return mode;
}

bool TrayMiddleClickOpensPanel(PanelClick click, bool ctrlHeld) {
  return click == PanelClick::Anywhere || click == PanelClick::TrayIcon || (click == PanelClick::Ctrl && ctrlHeld);
}

ClickOutcome DecideMiddleClick(PanelClick click, ClickPlace place, bool ctrlHeld) {
  // Only the click bits matter here, so the other fields are filler. Take the Ctrl choice without
  // Ctrl held, on the tray icon: CLICK_WITH_CTRL keeps the hook out and the tray rule is false, so
  // the click passes on.
  const unsigned long mode = HookModeFor({HotKeyModifier::Win, false, click});
  const bool hookTakes = !(mode & QUORLIN_HOOK_CLICK_ELSEWHERE) && (!(mode & QUORLIN_HOOK_CLICK_WITH_CTRL) || ctrlHeld);
  if (hookTakes) return ClickOutcome::OpenedByHook;
  if (place == ClickPlace::TrayIcon && TrayMiddleClickOpensPanel(click, ctrlHeld)) return ClickOutcome::OpenedByTrayIcon;
  return ClickOutcome::PassedOn;
}

bool TrayMenuOpensPanel(PanelClick click) { return click == PanelClick::Off; }
