#include "core/later_steps_win.h"

void StartWorkers() {}
void StopWorkers() {}
void CreateStartMenuShortcuts() {}

void ToggleClockTimer() {}
void ToggleCountdownTimer() {}
