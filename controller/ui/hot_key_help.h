// The hotkey help: a message box listing the 22 Windows-key combinations with their language
// texts. Tray command 4.
#pragma once
#include <string>

#include "platform/desktop.h"
#include "settings/language_texts.h"

// GBText, then one line per key: its name, " >>> " and its text HotKey1 .. HotKey22.
std::string HotKeyHelpText(const TLangHotKey& texts);

// Shows the help (caption Caption, information icon, no owner) and returns when it is closed.
// Several can be open at once, one per command.
void ShowHotKeyHelp(Desktop& desktop, const TLang& lang);
