// The settings dialog (tray command 101): every user-editable setting on one modal page. It
// shows the settings file as it is when the dialog opens. OK and closing it (the close box or
// Alt+F4) store what the controls show, the language chosen in its list included, and save the
// file; the language is in force at once. Cancel and Esc close it storing nothing. "Select
// Font", "Set Default" and the folder picker save at once as well.
#pragma once
#include <windows.h>

#include <functional>

#include "platform/desktop.h"
#include "settings/settings.h"

// Runs the dialog modally, owned by `owner`, unless it is open already (it is recognised by
// the program's own record of its open dialogs, so a language file's caption does not matter).
// `settingsSaved` runs after the closing save, so that the workers follow the new settings.
// The dialog reads and stores `settings` and tells failures on `desktop`.
void OpenSettingsDialog(HWND owner, Desktop& desktop, SettingsStore& settings, std::function<void()> settingsSaved);

INT_PTR CALLBACK SettingsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The [Settings] texts on the dialog (UTF-8, shown as Unicode), and the action list filled
// from the [Menu] texts.
void ApplySettingsTexts(HWND dialog, const TLang& lang);

// The font chooser round trip: on confirmation the chosen font is stored, shown and saved; a
// cancelled chooser changes nothing.
void SelectFontDialog(HWND dialog);
