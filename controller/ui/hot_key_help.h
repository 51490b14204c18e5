// The hotkey help: a message box listing the hotkeys in force with their language texts.
// Tray command 4.
#pragma once
#include <string>
#include <vector>

#include "actions/input_map.h"
#include "platform/desktop.h"
#include "settings/language_texts.h"

// With the Windows key: GBText, then one line per key: its name, " >>> " and its text HotKey1
// .. HotKey22. With a registered modifier the first line names it and each line the whole
// combination ("Ctrl+Alt+X >>> Play Track"); with Off no key lines. The media keys follow when
// they are on. A key in `failed` (not registered: another program holds it) is marked.
std::string HotKeyHelpText(const TLangHotKey& texts, const InputChoices& choices = {},
                           const std::vector<SystemHotKey>& failed = {});

// A key in force as the help and the conflict box name it: "X" (Win), "Ctrl+Alt+X", or the
// media key's language text.
std::string KeyName(const TLangHotKey& texts, HotKeyModifier modifier, const SystemHotKey& key);
// The text that follows " >>> " for a key: its action's language text (Play/Pause: both).
std::string KeyActionText(const TLangHotKey& texts, const SystemHotKey& key);

// Shows the help (caption Caption, information icon, no owner) and returns when it is closed.
// Several can be open at once, one per command.
void ShowHotKeyHelp(Desktop& desktop, const TLangHotKey& texts, const InputChoices& choices,
                    const std::vector<SystemHotKey>& failed);
