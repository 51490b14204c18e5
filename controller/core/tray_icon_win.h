// The program's icon in the notification area.
#pragma once
#include <windows.h>

#include "platform/desktop.h"

bool AddTrayIcon(HWND window);
void DeleteTrayIcon(HWND window);
// Shows the player's state in the icon (the status watcher's view); Main is the program icon.
void SetTrayIconStatus(HWND window, TrayStatus status);
// The message the shell broadcasts when the taskbar is (re)created: the icon must be added again.
UINT TaskbarCreatedMessage();
