// The About dialog (tray command 5): the program's name and version, the author, a request
// for error reports and suggestions, the contact e-mail and the home page. Its texts are fixed;
// the language file does not change them.
#pragma once
#include <windows.h>

#include "platform/desktop.h"

// Runs the dialog modally, owned by `owner`, unless it is open already.
void OpenAboutDialog(HWND owner, Desktop& desktop);

INT_PTR CALLBACK AboutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
