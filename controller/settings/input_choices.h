// What the hotkeys and the middle click are: the settings HotKeyModifier, MediaKeys and
// PanelClick of section [Settings], read from the record's texts and written back.
#pragma once
#include <string>
#include <vector>

#include "settings/settings_record.h"

// Win: the Windows key through the hook library. The others are system hotkeys registered on
// the main window with these modifiers; Off: no hotkeys at all.
enum class HotKeyModifier { Win, CtrlAlt, CtrlShift, AltShift, CtrlWin, Off };
// What opens the hot button panel: the middle click anywhere, only with Ctrl held, only on the
// tray icon, or nothing (the tray menu then has an item for it).
enum class PanelClick { Anywhere, Ctrl, TrayIcon, Off };

struct InputChoices {
  HotKeyModifier modifier = HotKeyModifier::Win;
  bool mediaKeys = false;
  PanelClick panelClick = PanelClick::Anywhere;
};

// A value the program does not know; the default is used in its place.
struct UnknownSetting {
  std::string key;
  std::string value;
  std::string usedInstead;
};

struct ReadChoices {
  InputChoices choices;
  std::vector<UnknownSetting> unknown;
};

// Values are matched without regard to case or spaces ("ctrl + alt" is Ctrl+Alt). An empty
// value is the default; any other unknown value is the default too, and is listed.
ReadChoices ReadInputChoices(const TSettings& s);
// The three settings as the file spells them.
void StoreInputChoices(const InputChoices& choices, TSettings& s);

const char* SettingText(HotKeyModifier modifier);
const char* SettingText(PanelClick click);
const char* SettingText(bool flag);

constexpr HotKeyModifier kHotKeyModifiers[] = {HotKeyModifier::Win,      HotKeyModifier::CtrlAlt,
                                               HotKeyModifier::CtrlShift, HotKeyModifier::AltShift,
                                               HotKeyModifier::CtrlWin,  HotKeyModifier::Off};
constexpr PanelClick kPanelClicks[] = {PanelClick::Anywhere, PanelClick::Ctrl, PanelClick::TrayIcon,
                                       PanelClick::Off};
