#include "settings/settings_keys.h"

namespace {
using K = SettingKey::Kind;

// One row: the field is reached through a small function, so nested records work too.
#define TEXT_KEY(section, key, def, save, field) \
  {section, key, K::Text, def, save, [](TSettings& s) { return &s.field; }, nullptr, nullptr}
#define INT_KEY(section, key, def, save, field) \
  {section, key, K::Integer, def, save, nullptr, [](TSettings& s) { return &s.field; }, nullptr}
#define FLAG_KEY(section, key, def, save, field) \
  {section, key, K::Flag, def, save, nullptr, nullptr, [](TSettings& s) { return &s.field; }}
#define CHOSEN_TEXT_KEY(section, key, def, save, field) \
  {section, key, K::Text, def, save, [](TSettings& s) { return &s.field; }, nullptr, nullptr, true}
}  // namespace

const SettingKey SettingKeys[SettingKeyCount] = {
    TEXT_KEY("Main", "WinAmpPath", "C:\\Program Files\\WinAmp\\", 1, WinAmpPath),
    TEXT_KEY("Main", "Lang", "", 2, Lang),
    FLAG_KEY("Main", "HideProgram", "True", 3, HideProgram),
    FLAG_KEY("Main", "WarningOnClose", "True", 4, WarningOnClose),
    FLAG_KEY("Main", "AutoSavePls", "True", 5, Timer.AutoSavePls),
    TEXT_KEY("Settings", "WinampHdr", "Winamp v1.x", 0, WinampHdr),
    CHOSEN_TEXT_KEY("Settings", "HotKeyModifier", "Win", 28, HotKeyModifier),
    CHOSEN_TEXT_KEY("Settings", "MediaKeys", "False", 29, MediaKeys),
    CHOSEN_TEXT_KEY("Settings", "PanelClick", "Anywhere", 30, PanelClick),
    FLAG_KEY("Hot Info", "ShowWinampStatus", "True", 7, ShowWinampStatus),
    FLAG_KEY("Hot Info", "ShowInfoOnPlay", "True", 6, ShowInfoOnPlay),
    FLAG_KEY("Hot Info", "ShowRepeatStatus", "True", 8, ShowRepeatStatus),
    FLAG_KEY("Hot Info", "ShowShuffleStatus", "True", 9, ShowShuffleStatus),
    FLAG_KEY("Hot Info", "ShowPrevNextTrackInfo", "True", 10, ShowPrevNextTrackInfo),
    INT_KEY("RemoteControl", "ListenPort", "11111", 12, RemoteControl.ListenPort),
    FLAG_KEY("RemoteControl", "Enabled", "False", 11, RemoteControl.Enabled),
    TEXT_KEY("RemoteControl", "UserName", "Guest", 13, RemoteControl.UserName),
    TEXT_KEY("RemoteControl", "Password", "80417", 14, RemoteControl.Password),
    // Spelled so since the first version; section names are found regardless of case.
    INT_KEY("RemoteCOntrol", "TimeOut", "5", 0, RemoteControl.TimeOut),
    // Only in the file, and not in the generated one: a setting few need, read and never written.
    TEXT_KEY("RemoteControl", "AllowedHosts", "", 0, RemoteControl.AllowedHosts),
    // The same: the phone page and the JSON API are on unless the file turns them off.
    FLAG_KEY("RemoteControl", "PhonePage", "True", 0, RemoteControl.PhonePage),
    TEXT_KEY("Font", "Name", "Comic Sans MS", 15, Font.Name),
    TEXT_KEY("Font", "Delimiter", ".  ", 16, Font.Delimiter),
    INT_KEY("Font", "Width", "15", 17, Font.Width),
    INT_KEY("Font", "Height", "70", 18, Font.Height),
    FLAG_KEY("Font", "Italic", "False", 19, Font.Italic),
    FLAG_KEY("Font", "StrikeOut", "False", 20, Font.StrikeOut),
    FLAG_KEY("Font", "Underline", "True", 21, Font.Underline),
    INT_KEY("Font", "Color", "255", 22, Font.Color),
    INT_KEY("Font", "Cycle", "50000", 23, Font.Cycle),
    INT_KEY("Timer", "AutoSavePlsTime", "5", 24, Timer.AutoSavePlsTime),
    INT_KEY("Timer", "MinToAction", "1", 25, Timer.MinToAction),
    TEXT_KEY("Timer", "TimeToAction", "00:00", 26, Timer.TimeToAction),
    INT_KEY("Timer", "Action", "4", 27, Timer.Action),
};
