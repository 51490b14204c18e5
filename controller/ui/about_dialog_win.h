// The About dialog (tray command 5): the program's name and version, the author, a request
// for error reports and suggestions, the contact e-mail and the home page. Its texts are fixed;
// the language file does not change them.
#pragma once
#include <windows.h>

// The about text's lines, separated by CR LF; the last one is Russian, in code page 1251.
extern const char AboutText[];
extern const char AboutEmail[];
extern const char AboutHomePage[];

// Runs the dialog modally, owned by `owner`, unless it is open already.
void OpenAboutDialog(HWND owner);

INT_PTR CALLBACK AboutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
