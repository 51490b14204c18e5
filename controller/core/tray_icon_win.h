// The program's icon in the notification area.
#pragma once
#include <windows.h>

#include <string>

#include "platform/desktop.h"

bool AddTrayIcon(HWND window);
void DeleteTrayIcon(HWND window);
// Shows the player's state in the icon (the status watcher's view); Main is the program icon.
void SetTrayIconStatus(HWND window, TrayStatus status);
// Shows `tip` (cut to the tooltip's limit) as the icon's tooltip when it is not shown already.
void SetTrayIconTip(HWND window, const std::u16string& tip);
// The message the shell broadcasts when the taskbar is (re)created: the icon must be added again.
UINT TaskbarCreatedMessage();
