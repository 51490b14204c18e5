// The four background workers: "Action after time" (tray command 104), "Action in time" (103),
// the status and info-on-play watcher, and the playlist auto-save. Each runs on a thread of its
// own and polls; the entries below are called on the main thread.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "actions/action_context.h"
#include "actions/tray_tip.h"
#include "actions/watcher_step.h"

class StopSignal;

// What a timer is armed with: the countdown's minutes, or the clock timer's "HH:MM".
struct TimerValues {
  int32_t minutes = 0;
  std::string timeText;
};

class ThreadOwner;
class WorkerThread;

// How long shutdown waits for the program's threads in all. A thread held longer (a message box
// of its action waiting for the user) is given up: it ends with the process (see THREADS.md).
constexpr unsigned WorkersShutdownWaitMs = 3000;

// Whether a worker of each kind runs (and is not asked to stop).
struct WorkersRunning {
  bool countdown, clock, watcher, autoSave;
};

class Workers {
 public:
  // The workers run their actions with `actions` and start on `threads`; both outlive them.
  Workers(ActionContext& actions, ThreadOwner& threads) : actions_(actions), threads_(threads) {}
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  // Arms the timer (reading its settings from the settings file at that moment) or disarms it.
  // A disarmed timer stops at its next poll without running its action or saving.
  void ToggleCountdownTimer();
  void ToggleClockTimer();
  // Arms the timer with the values given (kept in the settings in memory, the file untouched
  // until a timer's end saves it), disarming it first when it runs. `action` is the timer
  // action both timers share. False when its thread could not start.
  bool ArmCountdownTimer(int32_t minutes, int32_t action);
  bool ArmClockTimer(const std::string& timeText, int32_t action);
  // Disarms the timer; nothing when it is not armed.
  void DisarmTimer(bool clock);

  // Starts or ends the auto-save and the watcher to match the settings. Called at start-up and
  // after the settings dialog has saved. A running worker reads the settings at every poll, so
  // it follows new values without being restarted.
  void Start();
  void StartAutoSave();
  void StartStatusWatcher();

  // Shutdown: asks every worker to stop; the threads' owner waits for them.
  void RetireAll();

  WorkersRunning Running();

  // The timers armed now, as the tooltip tells them.
  ArmedTimers Armed();
  // The tooltip for this moment: it asks the player for its position and title.
  std::u16string TrayTip();
  // The tooltip for a track already read (a watcher's pass), with the timers armed now.
  std::u16string TrayTipFor(const TipTrack& track);

 private:
  using Worker = std::shared_ptr<WorkerThread>;

  void ToggleTimer(bool clock);
  // Sets the armed flag and, unless its thread still runs, starts it with the values
  // `valuesNow` gives at that moment; false when the thread could not start.
  bool StartTimer(bool clock, const std::function<TimerValues()>& valuesNow);
  void WatcherBody(uint32_t loadCount, const StopSignal& stop);
  void SetTrayIconInTurn(int32_t status);

  ActionContext& actions_;
  ThreadOwner& threads_;

  std::mutex lock_;  // guards everything below; never held while a thread is waited for
  Worker countdown_, clockTimer_, watcher_, autoSave_;
  ShownTitle lastShown_;  // what the watchers showed, kept from one watcher to the next
  uint32_t countdownStart_ = 0;  // the tick count at which the running countdown was armed
  int32_t countdownMinutes_ = 0;
  std::string clockText_;  // the time the running clock timer waits for
};
