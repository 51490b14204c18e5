/*
 * Converts the three input settings between their file texts and enum or bool values.
 * ReadInputChoices compares each stored text with the SettingText spelling of every listed value,
 * ignoring case, spaces and tabs, and records any text that matches none. StoreInputChoices writes
 * back the SettingText spellings, so a read followed by a store leaves the file's values in one
 * canonical form.
 */
#include "settings/input_choices.h"

#include "base/text.h"

namespace {

// Lower-cases the text and drops spaces and tabs, e.g. " Ctrl + ALT" folds to "ctrl+alt", as
// Ctrl+Alt does.
std::string Folded(const std::string& text) {
  std::string folded;
  for (char c : LowerCaseText(text))
    if (c != ' ' && c != '\t') folded += c;
  return folded;
}

// Finds `text` among the spellings of `values`; false when it is none of them.
template <typename Value, size_t N>
bool Match(const std::string& text, const Value (&values)[N], Value& found) {
  // The input is folded once; each candidate's spelling is folded again at every comparison.
  const std::string wanted = Folded(text);
  for (Value v : values)
    if (wanted == Folded(SettingText(v))) {
      found = v;
      return true;
    }
  return false;
}

template <typename Value, size_t N>
Value Read(const char* key, const std::string& text, const Value (&values)[N], Value fallback,
           std::vector<UnknownSetting>& unknown) {
  Value found = fallback;
  // A value of only blanks folds to empty and takes the default without being listed.
  if (Folded(text).empty() || Match(text, values, found)) return found;
  // The entry records the default's spelling, e.g. MediaKeys=yes gives key MediaKeys, value yes,
  // used instead False.
  unknown.push_back({key, text, SettingText(fallback)});
  return fallback;
}

// Both bool values, so MediaKeys goes through the same matching as the two enums.
constexpr bool kFlags[] = {false, true};

}  // namespace

const char* SettingText(HotKeyModifier modifier) {
  switch (modifier) {
    case HotKeyModifier::Win: return "Win";
    case HotKeyModifier::CtrlAlt: return "Ctrl+Alt";
    case HotKeyModifier::CtrlShift: return "Ctrl+Shift";
    case HotKeyModifier::AltShift: return "Alt+Shift";
    case HotKeyModifier::CtrlWin: return "Ctrl+Win";
    case HotKeyModifier::Off: return "Off";
  }
  // Reached only for a value outside the listed enumerators; it gets the default's spelling.
  return "Win";
}

const char* SettingText(PanelClick click) {
  switch (click) {
    case PanelClick::Anywhere: return "Anywhere";
    case PanelClick::Ctrl: return "Ctrl";
    case PanelClick::TrayIcon: return "TrayIcon";
    case PanelClick::Off: return "Off";
  }
  return "Anywhere";
}

const char* SettingText(bool flag) { return flag ? "True" : "False"; }

ReadChoices ReadInputChoices(const TSettings& s) {
  ReadChoices read;
  // A default-constructed InputChoices supplies each fallback: Win, no media keys, Anywhere.
  const InputChoices defaults;
  read.choices.modifier = Read("HotKeyModifier", s.HotKeyModifier, kHotKeyModifiers, defaults.modifier, read.unknown);
  read.choices.mediaKeys = Read("MediaKeys", s.MediaKeys, kFlags, defaults.mediaKeys, read.unknown);
  read.choices.panelClick = Read("PanelClick", s.PanelClick, kPanelClicks, defaults.panelClick, read.unknown);
  return read;
}

void StoreInputChoices(const InputChoices& choices, TSettings& s) {
  s.HotKeyModifier = SettingText(choices.modifier);
  s.MediaKeys = SettingText(choices.mediaKeys);
  s.PanelClick = SettingText(choices.panelClick);
}
