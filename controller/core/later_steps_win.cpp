#include "core/later_steps_win.h"

void StartWorkers() {}
void StopWorkers() {}
void CreateStartMenuShortcuts() {}

void ShowHotKeyHelp() {}
void OpenAboutDialog() {}
void OpenSettingsDialog() {}
void ToggleClockTimer() {}
void ToggleCountdownTimer() {}
void EndOpenDialogs() {}
