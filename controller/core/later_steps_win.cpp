#include "core/later_steps_win.h"

bool StartListening() { return true; }
void HandleSocketEvent(WPARAM, LPARAM) {}
void FreeRemoteServer() {}

void StartWorkers() {}
void StopWorkers() {}
void CreateStartMenuShortcuts() {}

void ToggleClockTimer() {}
void ToggleCountdownTimer() {}
