// Steps of start-up, shutdown and the tray menu whose features are still being built: the web
// server, the timers and background workers and the Start-menu shortcuts. Each is called where
// the program needs it and does nothing until its feature lands.
#pragma once
#include <windows.h>

// The background workers: started at start-up and after the settings dialog; stopped at
// shutdown before anything they use is freed.
void StartWorkers();
void StopWorkers();
void CreateStartMenuShortcuts();

void ToggleClockTimer();      // command 103, "Action in time"
void ToggleCountdownTimer();  // command 104, "Action after time"
