/*
 * Turns the timer settings into work: TimerRunFor picks a catalogue row and a repeat count, and
 * RunTimerAction executes that row or stops the player. The two timer classes poll the desktop's
 * clock until their moment comes, then run the action and end through DisarmTimer, whose single
 * Update lets a stop from outside win over the worker clearing its own flag.
 */
#include "actions/timer_steps.h"

#include "actions/outcome_messages.h"
#include "player/player_link.h"
#include "base/text.h"
#include "settings/settings.h"

namespace {
constexpr int32_t kVolumeUpTimer = 18;
constexpr int32_t kVolumeDownTimer = 19;
constexpr int kVolumeRuns = 34;
}  // namespace

// Numbers below 1, and numbers that no catalogue row carries, fall through to a null action; for
// example, 18 finds its row and, as a volume timer, runs 34 times.
TimerRun TimerRunFor(int32_t timerAction) {
  if (timerAction >= 1) {
    for (const TActionInfo& row : ActionCatalogue)
      if (row.TimerNumber == timerAction) {
        bool volume = timerAction == kVolumeUpTimer || timerAction == kVolumeDownTimer;
        return {&row, volume ? kVolumeRuns : 1};
      }
  }
  return {nullptr, 1};
}

void RunTimerAction(ActionContext& context) {
  TimerRun run = TimerRunFor(context.settings.Current()->Timer.Action);
  if (!run.action) {
    ReportOutcome(context.desktop, context.settings, context.player.Send(PlayerCommand::Stop));
    return;
  }
  // Catalogue numbers count from 1, while the index passed here counts from 0.
  for (int i = 0; i < run.times; ++i) ExecAction(context, static_cast<uint8_t>(run.action->Number - 1), 0);
}

uint64_t CountdownMs(int32_t minutes) { return minutes > 0 ? static_cast<uint64_t>(minutes) * 60000u : 0; }

std::optional<ClockTime> ParseClockTime(const std::string& text) {
  bool hourWhole = false, minuteWhole = false;
  int32_t hour = TextToIntLoose(text.substr(0, 2), &hourWhole);
  // With three characters or fewer, the minute is read from an empty text.
  int32_t minute = TextToIntLoose(text.size() > 3 ? text.substr(3, 2) : std::string(), &minuteWhole);
  if (!hourWhole || !minuteWhole) return std::nullopt;
  return ClockTime{hour, minute};
}

bool ClockTimeReached(const ClockTime& at, const LocalTime& now) {
  return at.hour == now.hour && at.minute == now.minute;
}

void DisarmTimer(bool TTimer::*armed, const StopSignal& stop, bool save, ActionContext& context) {
  bool disarmed = false;
  // Checked inside the change: a disarm from the menu asks the stop before it clears the flag,
  // so a new arming that follows it is never undone here.
  context.settings.Update([&](TSettings& s) {
    // A stop that was already requested means the flag was changed from outside, so nothing is
    // cleared and nothing is saved.
    if (stop.Requested()) return;
    s.Timer.*armed = false;
    disarmed = true;
  });
  if (disarmed && save) ReportOutcome(context.desktop, context.settings, context.settings.Save());
}

bool CountdownTimer::Poll(ActionContext& context, const StopSignal& stop) {
  // Until the wait is over, true keeps the polls coming; for example, a one-minute wait polled at
  // 59000 ms elapsed answers true.
  if (watch_.Elapsed(context.desktop.TickCount()) < wait_) return true;
  RunTimerAction(context);
  DisarmTimer(&TTimer::ActionAfterTimeOn, stop, true, context);
  return false;
}

bool ClockTimer::Poll(ActionContext& context, const StopSignal& stop) {
  Desktop& desktop = context.desktop;
  if (!at_) {
    LangSnapshot lang = context.settings.Lang();
    desktop.ShowMessageBox(lang->Errors.CannotGetTimeForAction1 + "\r\n" + lang->Errors.CannotGetTimeForAction2,
                           lang->Other.Error, mb::kIconWarning);
    // Nothing is armed any more: the menu must not show a mark for it.
    DisarmTimer(&TTimer::ActionInTimeOn, stop, false, context);
    return false;
  }
  // Hour and minute must both match, so a poll each second meets the moment within that minute;
  // answering false after the run keeps it from running twice.
  if (!ClockTimeReached(*at_, desktop.Now())) return true;
  RunTimerAction(context);
  DisarmTimer(&TTimer::ActionInTimeOn, stop, true, context);
  return false;
}
