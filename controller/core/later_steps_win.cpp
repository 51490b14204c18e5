#include "core/later_steps_win.h"

bool StartRemoteServer() { return true; }
void StopRemoteServer() {}
void HandleSocketEvent(WPARAM, LPARAM) {}

void StartBackgroundWorkers() {}
void CreateStartMenuShortcuts() {}

void ShowHotKeyHelp() {}
void ShowAboutDialog() {}
void OpenSettingsDialog() {}
void ToggleActionInTime() {}
void ToggleActionAfterTime() {}
void EndOpenDialogs() {}
