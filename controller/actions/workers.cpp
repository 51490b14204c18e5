#include "actions/workers.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "actions/auto_save_step.h"
#include "actions/timer_steps.h"
#include "actions/watcher_step.h"
#include "platform/code_page.h"
#include "platform/threads.h"
#include "platform/main_thread.h"
#include "player/player_link.h"
#include "settings/ini_file.h"
#include "base/text.h"
#include "settings/settings.h"

namespace {

using Worker = std::shared_ptr<WorkerThread>;

bool Live(const Worker& worker) { return worker && worker->Live(); }

// Asks the worker to stop and lets it go: the threads' owner keeps it until it has ended, for
// shutdown to wait on.
void Retire(Worker& worker) {
  if (!worker) return;
  worker->RequestStop();
  worker.reset();
}

void CountdownBody(ActionContext& actions, int32_t minutes, const StopSignal& stop) {
  CountdownTimer timer(minutes, actions.desktop.TickCount());
  PollUntilStopped(stop, WorkerPollMs, [&] { return timer.Poll(actions, stop); });
}

void ClockBody(ActionContext& actions, const std::string& timeText, const StopSignal& stop) {
  ClockTimer timer(timeText);
  PollUntilStopped(stop, WorkerPollMs, [&] { return timer.Poll(actions, stop); });
}

// The desktop as a watcher sees it: once the watcher is asked to stop, nothing of a pass still
// under way (a player that hangs can hold one for seconds) reaches the tray or the screen. The
// stop is asked under the workers' lock, and an icon is handed on under it, so an icon either
// goes before the stop (and so before the program's own icon that follows it) or not at all.
class WatcherDesktop : public ForwardingDesktop {
 public:
  WatcherDesktop(Desktop& desktop, std::mutex& lock, const StopSignal& stop)
      : ForwardingDesktop(desktop), lock_(lock), stop_(stop) {}
  void DisplayHotInfo(const std::string& text, int lines) override {
    if (!stop_.Requested()) ForwardingDesktop::DisplayHotInfo(text, lines);
  }
  void SetTrayStatus(TrayStatus status) override {
    std::lock_guard<std::mutex> hold(lock_);
    if (!stop_.Requested()) ForwardingDesktop::SetTrayStatus(status);
  }
  void SetTrayTip(const std::u16string& tip) override {
    if (!stop_.Requested()) ForwardingDesktop::SetTrayTip(tip);
  }

 private:
  std::mutex& lock_;
  const StopSignal& stop_;
};

void AutoSaveBody(ActionContext& actions, const StopSignal& stop) {
  AutoSaver saver(actions.desktop.TickCount());
  PollUntilStopped(stop, WorkerPollMs,
                   [&] { return saver.Poll(*actions.settings.Current(), actions.player, actions.desktop); });
}

// Arming reads the timer's values from the settings file as it is now, not from memory. A file
// that has gone missing gives the defaults: arming never writes the file (it is made again by
// the next load or save).
TimerValues ReadArmingParameters(SettingsStore& settings, bool clock) {
  std::unique_ptr<IniBackend> file = MakeIniBackend(IniBackendKind::Platform, settings.FilePath());
  auto integer = [&](const char* key, int32_t def) {
    bool whole = false;
    int32_t value = TextToIntLoose(file->Read("Timer", key, ""), &whole);
    return whole ? value : def;
  };
  TimerValues read;
  if (clock)
    read.timeText = file->Read("Timer", "TimeToAction", "00:00");
  else
    read.minutes = integer("MinToAction", 1);
  const int32_t action = integer("Action", 4);
  settings.Update([&](TSettings& s) {
    if (clock)
      s.Timer.TimeToAction = read.timeText;
    else
      s.Timer.MinToAction = read.minutes;
    s.Timer.Action = action;
  });
  return read;
}

}  // namespace

void Workers::WatcherBody(uint32_t loadCount, const StopSignal& stop) {
  ShownTitle shown;
  {
    std::lock_guard<std::mutex> hold(lock_);
    shown = lastShown_;
  }
  StatusWatcher status(loadCount, shown);
  WatcherDesktop desktop(actions_.desktop, lock_, stop);
  PollUntilStopped(stop, WorkerPollMs, [&] {
    bool again = status.Poll(*actions_.settings.Current(), actions_.settings.LoadCount(), actions_.player, desktop);
    if (again) desktop.SetTrayTip(status.Track() ? TrayTipFor(*status.Track()) : TrayTip());
    if (status.Shown().LastShownPos != shown.LastShownPos || status.Shown().LastShownTitle != shown.LastShownTitle) {
      shown = status.Shown();
      std::lock_guard<std::mutex> hold(lock_);
      if (!stop.Requested()) lastShown_ = shown;
    }
    return again;
  });
}

ArmedTimers Workers::Armed() {
  SettingsSnapshot settings = actions_.settings.Current();
  const uint32_t now = actions_.desktop.TickCount();
  ArmedTimers armed;
  armed.action = settings->Timer.Action;
  std::lock_guard<std::mutex> hold(lock_);
  if (settings->Timer.ActionAfterTimeOn && Live(countdown_))
    armed.minutesLeft = MinutesLeft(countdownMinutes_, static_cast<uint32_t>(now - countdownStart_));
  if (settings->Timer.ActionInTimeOn && Live(clockTimer_)) armed.clockTime = clockText_;
  return armed;
}

std::u16string Workers::TrayTip() {
  TipTrack track;
  PlayerLink& player = actions_.player;
  track.playerRunning = player.GetStatus() != PlayerStatus::NotRunning;
  if (track.playerRunning) {
    track.position = player.GetListPos();
    track.title = player.GetPlaylistTitle(track.position);
  }
  return TrayTipFor(track);
}

std::u16string Workers::TrayTipFor(const TipTrack& track) {
  return TrayTipText(track, Armed(), *actions_.settings.Lang(), SystemAnsiCodePage());
}

void Workers::DisarmTimer(bool clock) {
  bool TTimer::*armed = clock ? &TTimer::ActionInTimeOn : &TTimer::ActionAfterTimeOn;
  {
    // Its thread goes even when a reload of the settings cleared the flag meanwhile. The stop
    // comes first: the worker checks it before it clears the flag itself.
    std::lock_guard<std::mutex> hold(lock_);
    Retire(clock ? clockTimer_ : countdown_);
  }
  actions_.settings.Update([armed](TSettings& s) { s.Timer.*armed = false; });
}

bool Workers::StartTimer(bool clock, const std::function<TimerValues()>& valuesNow) {
  bool TTimer::*armed = clock ? &TTimer::ActionInTimeOn : &TTimer::ActionAfterTimeOn;
  Worker& slot = clock ? clockTimer_ : countdown_;
  SettingsStore& settings = actions_.settings;
  settings.Update([armed](TSettings& s) { s.Timer.*armed = true; });
  {
    // A timer that runs although its flag was cleared by a reload of the settings is armed
    // again by the flag alone.
    std::lock_guard<std::mutex> hold(lock_);
    if (Live(slot)) return true;
  }
  const TimerValues values = valuesNow();
  ActionContext& actions = actions_;
  Worker started = clock ? threads_.Start("clock timer", [&actions, text = values.timeText](const StopSignal& stop) {
    ClockBody(actions, text, stop);
  })
                         : threads_.Start("countdown", [&actions, minutes = values.minutes](const StopSignal& stop) {
                             CountdownBody(actions, minutes, stop);
                           });
  if (!started) {
    settings.Update([armed](TSettings& s) { s.Timer.*armed = false; });
    return false;
  }
  std::lock_guard<std::mutex> hold(lock_);
  slot = std::move(started);
  if (clock) {
    clockText_ = values.timeText;
  } else {
    countdownMinutes_ = values.minutes;
    countdownStart_ = actions_.desktop.TickCount();
  }
  return true;
}

void Workers::ToggleTimer(bool clock) {
  bool TTimer::*armed = clock ? &TTimer::ActionInTimeOn : &TTimer::ActionAfterTimeOn;
  SettingsStore& settings = actions_.settings;
  if (settings.Current()->Timer.*armed) {
    DisarmTimer(clock);
    return;
  }
  StartTimer(clock, [&settings, clock] { return ReadArmingParameters(settings, clock); });
}

bool Workers::ArmCountdownTimer(int32_t minutes, int32_t action) {
  DisarmTimer(false);
  actions_.settings.Update([minutes, action](TSettings& s) {
    s.Timer.MinToAction = minutes;
    s.Timer.Action = action;
  });
  return StartTimer(false, [minutes] { return TimerValues{minutes, std::string()}; });
}

bool Workers::ArmClockTimer(const std::string& timeText, int32_t action) {
  DisarmTimer(true);
  actions_.settings.Update([&timeText, action](TSettings& s) {
    s.Timer.TimeToAction = timeText;
    s.Timer.Action = action;
  });
  return StartTimer(true, [&timeText] { return TimerValues{0, timeText}; });
}

// Icon changes of a watcher go through the main thread's queue; this one queues behind them,
// so an ended watcher's last change cannot come after it.
void Workers::SetTrayIconInTurn(int32_t status) {
  Desktop& desktop = actions_.desktop;
  if (!RunOnMainThread([&desktop, status] { SetTrayStatusIcon(desktop, status); })) SetTrayStatusIcon(desktop, status);
}

void Workers::ToggleCountdownTimer() { ToggleTimer(false); }
void Workers::ToggleClockTimer() { ToggleTimer(true); }

void Workers::Start() {
  StartAutoSave();
  StartStatusWatcher();
}

void Workers::StartAutoSave() {
  const bool on = actions_.settings.Current()->Timer.AutoSavePls;
  ActionContext& actions = actions_;
  std::lock_guard<std::mutex> hold(lock_);
  if (on && !Live(autoSave_))
    autoSave_ = threads_.Start("auto-save", [&actions](const StopSignal& stop) { AutoSaveBody(actions, stop); });
  if (!on) Retire(autoSave_);
}

void Workers::StartStatusWatcher() {
  SettingsSnapshot settings = actions_.settings.Current();
  if (settings->ShowWinampStatus || settings->ShowInfoOnPlay) {
    std::lock_guard<std::mutex> hold(lock_);
    if (!Live(watcher_)) {
      const uint32_t loads = actions_.settings.LoadCount();
      watcher_ = threads_.Start("watcher", [this, loads](const StopSignal& stop) { WatcherBody(loads, stop); });
    }
    return;
  }
  {
    // Not waited for: a pass under way may be held by a hung player, and once asked to stop it
    // puts nothing on the tray any more.
    std::lock_guard<std::mutex> hold(lock_);
    Retire(watcher_);
  }
  SetTrayIconInTurn(PlayerNotRunning);
}

void Workers::RetireAll() {
  // The watcher's stop is asked under `lock_`, as for every other end of it.
  std::lock_guard<std::mutex> hold(lock_);
  for (Worker* slot : {&countdown_, &clockTimer_, &watcher_, &autoSave_}) Retire(*slot);
}

WorkersRunning Workers::Running() {
  std::lock_guard<std::mutex> hold(lock_);
  return {Live(countdown_), Live(clockTimer_), Live(watcher_), Live(autoSave_)};
}
