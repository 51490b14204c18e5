// The four background workers: "Action after time" (tray command 104), "Action in time" (103),
// the status and info-on-play watcher, and the playlist auto-save. Each runs on a thread of its
// own and polls; the entries below are called on the main thread.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Arms the timer (reading its settings from the settings file at that moment) or disarms it.
// A disarmed timer stops at its next poll without running its action or saving.
void ToggleCountdownTimer();
void ToggleClockTimer();

// Starts or ends the auto-save and the watcher to match the settings. Called at start-up and
// after the settings dialog has saved. A running worker reads the settings at every poll, so
// it follows new values without being restarted.
void StartWorkers();
void StartAutoSave();
void StartStatusWatcher();

// How long shutdown waits for the program's threads in all. A thread held longer (a message box
// of its action waiting for the user) is given up: it ends with the process (see THREADS.md).
constexpr unsigned WorkersShutdownWaitMs = 3000;
// Shutdown: ends the workers' and the macro thread's turns, then asks every thread of the
// program to stop and waits for them, at most `waitMs` in all. Answers the names of those still
// running then.
std::vector<std::string> StopThreads(unsigned waitMs = WorkersShutdownWaitMs);
// The same, true when all ended.
bool StopWorkers(unsigned waitMs = WorkersShutdownWaitMs);

// Whether a worker of each kind runs (and is not asked to stop).
struct WorkersRunning {
  bool countdown, clock, watcher, autoSave;
};
WorkersRunning RunningWorkers();
