#include "actions/workers.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "actions/auto_save_step.h"
#include "actions/macros.h"
#include "actions/timer_steps.h"
#include "actions/watcher_step.h"
#include "platform/threads.h"
#include "platform/main_thread.h"
#include "player/player_link.h"
#include "settings/ini_file.h"
#include "base/text.h"
#include "settings/settings.h"

namespace {

using Worker = std::shared_ptr<WorkerThread>;

std::mutex lock;  // guards everything below; never held while a thread is waited for
Worker countdown, clockTimer, watcher, autoSave;
ShownTitle lastShown;          // what the watchers showed, kept from one watcher to the next

bool Live(const Worker& worker) { return worker && worker->Live(); }

// Asks the worker to stop and lets it go: the threads' owner keeps it until it has ended, for
// shutdown to wait on.
void Retire(Worker& worker) {
  if (!worker) return;
  worker->RequestStop();
  worker.reset();
}

void CountdownBody(int32_t minutes, const StopSignal& stop) {
  CountdownTimer timer(minutes, TheDesktop().TickCount());
  PollUntilStopped(stop, WorkerPollMs, [&] { return timer.Poll(TheDesktop(), stop); });
}

void ClockBody(const std::string& timeText, const StopSignal& stop) {
  ClockTimer timer(timeText);
  PollUntilStopped(stop, WorkerPollMs, [&] { return timer.Poll(TheDesktop(), stop); });
}

// The desktop as a watcher sees it: once the watcher is asked to stop, nothing of a pass still
// under way (a player that hangs can hold one for seconds) reaches the tray or the screen. The
// stop is asked under `lock`, and an icon is handed on under it, so an icon either goes before
// the stop (and so before the program's own icon that follows it) or not at all.
class WatcherDesktop : public Desktop {
 public:
  explicit WatcherDesktop(const StopSignal& stop) : stop_(stop) {}
  int ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) override {
    return TheDesktop().ShowMessageBox(text, caption, flags);
  }
  void DisplayHotInfo(const std::string& text, int lines) override {
    if (!stop_.Requested()) TheDesktop().DisplayHotInfo(text, lines);
  }
  void SetTrayStatus(TrayStatus status) override {
    std::lock_guard<std::mutex> hold(lock);
    if (!stop_.Requested()) TheDesktop().SetTrayStatus(status);
  }
  int StartProgram(const std::string& file, const std::string& folder) override {
    return TheDesktop().StartProgram(file, folder);
  }
  void Sleep(unsigned milliseconds) override { TheDesktop().Sleep(milliseconds); }
  uint32_t TickCount() override { return TheDesktop().TickCount(); }
  LocalTime Now() override { return TheDesktop().Now(); }

 private:
  const StopSignal& stop_;
};

void WatcherBody(uint32_t loadCount, const StopSignal& stop) {
  ShownTitle shown;
  {
    std::lock_guard<std::mutex> hold(lock);
    shown = lastShown;
  }
  StatusWatcher status(loadCount, shown);
  WatcherDesktop desktop(stop);
  PollUntilStopped(stop, WorkerPollMs, [&] {
    bool again = status.Poll(*CurrentSettings(), SettingsLoadCount(), ThePlayerLink, desktop);
    if (status.Shown().LastShownPos != shown.LastShownPos || status.Shown().LastShownTitle != shown.LastShownTitle) {
      shown = status.Shown();
      std::lock_guard<std::mutex> hold(lock);
      if (!stop.Requested()) lastShown = shown;
    }
    return again;
  });
}

void AutoSaveBody(const StopSignal& stop) {
  AutoSaver saver(TheDesktop().TickCount());
  PollUntilStopped(stop, WorkerPollMs, [&] { return saver.Poll(*CurrentSettings(), ThePlayerLink, TheDesktop()); });
}

struct TimerParameters {
  int32_t minutes;
  std::string timeText;
};

// Arming reads the timer's values from the settings file as it is now, not from memory. A file
// that has gone missing gives the defaults: arming never writes the file (it is made again by
// the next load or save).
TimerParameters ReadArmingParameters(bool clock) {
  std::unique_ptr<IniBackend> file = MakeIniBackend(IniBackendKind::Platform, SettingsFilePath());
  auto integer = [&](const char* key, int32_t def) {
    bool whole = false;
    int32_t value = TextToIntLoose(file->Read("Timer", key, ""), &whole);
    return whole ? value : def;
  };
  TimerParameters read{};
  if (clock)
    read.timeText = file->Read("Timer", "TimeToAction", "00:00");
  else
    read.minutes = integer("MinToAction", 1);
  const int32_t action = integer("Action", 4);
  UpdateSettings([&](TSettings& s) {
    if (clock)
      s.Timer.TimeToAction = read.timeText;
    else
      s.Timer.MinToAction = read.minutes;
    s.Timer.Action = action;
  });
  return read;
}

void ToggleTimer(bool clock) {
  bool TTimer::*armed = clock ? &TTimer::ActionInTimeOn : &TTimer::ActionAfterTimeOn;
  Worker& slot = clock ? clockTimer : countdown;
  if (CurrentSettings()->Timer.*armed) {
    {
      // The stop comes first: the worker checks it before it clears the flag itself.
      std::lock_guard<std::mutex> hold(lock);
      Retire(slot);
    }
    UpdateSettings([armed](TSettings& s) { s.Timer.*armed = false; });
    return;
  }
  UpdateSettings([armed](TSettings& s) { s.Timer.*armed = true; });
  {
    // A timer that runs although its flag was cleared by a reload of the settings is armed
    // again by the flag alone.
    std::lock_guard<std::mutex> hold(lock);
    if (Live(slot)) return;
  }
  TimerParameters read = ReadArmingParameters(clock);
  Worker started = clock ? ProgramThreads().Start("clock timer", [text = read.timeText](const StopSignal& stop) {
    ClockBody(text, stop);
  })
                         : ProgramThreads().Start("countdown", [minutes = read.minutes](const StopSignal& stop) {
                             CountdownBody(minutes, stop);
                           });
  if (!started) {
    UpdateSettings([armed](TSettings& s) { s.Timer.*armed = false; });
    return;
  }
  std::lock_guard<std::mutex> hold(lock);
  slot = std::move(started);
}

// Icon changes of a watcher go through the main thread's queue; this one queues behind them,
// so an ended watcher's last change cannot come after it.
void SetTrayStatusIconInTurn(int32_t status) {
  if (!RunOnMainThread([status] { SetTrayStatusIcon(status); })) SetTrayStatusIcon(status);
}

}  // namespace

void ToggleCountdownTimer() { ToggleTimer(false); }
void ToggleClockTimer() { ToggleTimer(true); }

void StartWorkers() {
  StartAutoSave();
  StartStatusWatcher();
}

void StartAutoSave() {
  const bool on = CurrentSettings()->Timer.AutoSavePls;
  std::lock_guard<std::mutex> hold(lock);
  if (on && !Live(autoSave)) autoSave = ProgramThreads().Start("auto-save", AutoSaveBody);
  if (!on) Retire(autoSave);
}

void StartStatusWatcher() {
  SettingsSnapshot settings = CurrentSettings();
  if (settings->ShowWinampStatus || settings->ShowInfoOnPlay) {
    std::lock_guard<std::mutex> hold(lock);
    if (!Live(watcher)) {
      const uint32_t loads = SettingsLoadCount();
      watcher = ProgramThreads().Start("watcher", [loads](const StopSignal& stop) { WatcherBody(loads, stop); });
    }
    return;
  }
  {
    // Not waited for: a pass under way may be held by a hung player, and once asked to stop it
    // puts nothing on the tray any more.
    std::lock_guard<std::mutex> hold(lock);
    Retire(watcher);
  }
  SetTrayStatusIconInTurn(PlayerNotRunning);
}

std::vector<std::string> StopThreads(unsigned waitMs) {
  {
    // The watcher's stop is asked under `lock`, as for every other end of it.
    std::lock_guard<std::mutex> hold(lock);
    for (Worker* slot : {&countdown, &clockTimer, &watcher, &autoSave}) Retire(*slot);
  }
  EndMacroRuns();
  return ProgramThreads().StopAll(waitMs);
}

bool StopWorkers(unsigned waitMs) { return StopThreads(waitMs).empty(); }

WorkersRunning RunningWorkers() {
  std::lock_guard<std::mutex> hold(lock);
  return {Live(countdown), Live(clockTimer), Live(watcher), Live(autoSave)};
}
