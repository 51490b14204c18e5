// The launcher's dialog "ABOUTDLG": the about text, the stored path and the "..." button that
// picks and stores a new one.
#pragma once
#include <windows.h>

// Opens the dialog modally, owned by the player's window; does nothing while any top-level
// window carries the dialog's title.
void ShowLauncherDialog();
INT_PTR CALLBACK LauncherDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The shell's browse window, files included; `path` gets the chosen item's path, or empty text.
void BrowseForProgram(HWND owner, char (&path)[MAX_PATH + 1]);
