// The owner-drawn tray menu: every item, separators included, is drawn by the program with its
// language text, a grey band with check marks on the left, blue text on white, and a light-blue
// highlight with a black frame. The main window procedure routes WM_MEASUREITEM to
// MeasureMenuItem and WM_DRAWITEM to DrawMenuItem.
#pragma once
#include <windows.h>

#include "platform/desktop.h"

// The submenus, found by PrepareTrayMenu.
extern HMENU SettingsSubmenu;
extern HMENU TimerSubmenu;
extern HMENU ActionsSubmenu;

// Makes every item of `menu` and of its submenus owner-drawn and finds the three submenus.
// On failure shows CannotCreateMenu (warning) and returns false: the program is then to end
// with exit code 0.
bool PrepareTrayMenu(HMENU menu, Desktop& desktop);

// WM_MEASUREITEM and WM_DRAWITEM of the menu's owner window; both ignore other controls.
void MeasureMenuItem(WPARAM wParam, LPARAM lParam);
void DrawMenuItem(WPARAM wParam, LPARAM lParam);

// The system's menu font with the character set of the system's code page, in which the items'
// texts are written. Windows has this font in the menu's device context already; Wine gives the
// context a Western font whatever the code page, so a language file's Cyrillic would come out
// as Latin accents. The caller deletes it.
HFONT CreateTrayMenuFont();
