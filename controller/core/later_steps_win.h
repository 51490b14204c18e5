// Steps of start-up, shutdown and the tray menu whose features are still being built: the web
// server's listener, the timers and background workers, the Start-menu shortcuts and the
// dialogs. Each is called where the program needs it and does nothing until its feature lands.
#pragma once
#include <windows.h>

// The web server: listens on RemoteControl.ListenPort when enabled; false when that fails.
bool StartRemoteServer();
void StopRemoteServer();
void HandleSocketEvent(WPARAM socket, LPARAM event);

void StartBackgroundWorkers();
void CreateStartMenuShortcuts();

void ShowHotKeyHelp();         // command 4
void ShowAboutDialog();        // command 5
void OpenSettingsDialog();     // command 101
void ToggleActionInTime();     // command 103
void ToggleActionAfterTime();  // command 104
void EndOpenDialogs();         // shutdown
