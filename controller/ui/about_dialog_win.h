// The About dialog (tray command 5): the program's name and version, the author, a request
// for error reports and suggestions, the contact e-mail and the home page as links. Its texts
// are fixed; the language file does not change them. Esc, Enter and the close box end it.
#pragma once
#include <windows.h>

#include "platform/desktop.h"
#include "settings/language_texts.h"

// Runs the dialog modally, owned by `owner`, unless it is open already; a dialog that cannot be
// made is told on `desktop` in `lang`.
void OpenAboutDialog(HWND owner, Desktop& desktop, const TLang& lang);

INT_PTR CALLBACK AboutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
