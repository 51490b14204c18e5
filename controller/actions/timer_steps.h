// The two one-shot timers: what they run, when their moment has come, and how they end.
// "Action after time" counts minutes from its arming; "Action in time" waits for a clock time.
// Each poll is a plain step over the desktop's clock, so a test can run an hour of polls at once.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "actions/actions.h"
#include "platform/threads.h"
#include "platform/desktop.h"
#include "settings/settings_record.h"

// Every worker looks once a second (the auto-save to see whether its period has passed).
constexpr unsigned WorkerPollMs = 1000;

// TimerAction, the number in Timer.Action: 1 to 19 run the catalogue's actions 1 to 19, 20 the
// macro file (action 22); every other number stops the player.
struct TimerRun {
  const TActionInfo* action;  // the catalogue row; null for StopTrack
  int times;                  // the volume actions run 34 times in a row (102 steps), others once
};
TimerRun TimerRunFor(int32_t timerAction);
// Runs what Timer.Action selects at this moment (not when the timer was armed), on the calling
// thread.
void RunTimerAction(ActionContext& context);

// Milliseconds since a start, from the desktop's 32-bit tick count, which wraps after 49.7 days:
// each reading adds the difference to the previous one, so lengths beyond the wrap are measured
// as long as two readings are less than 49 days apart.
class TickStopwatch {
 public:
  explicit TickStopwatch(uint32_t now) : last_(now) {}
  uint64_t Elapsed(uint32_t now) {
    elapsed_ += static_cast<uint32_t>(now - last_);
    last_ = now;
    return elapsed_;
  }

 private:
  uint32_t last_;
  uint64_t elapsed_ = 0;
};

// The countdown's length; a negative number of minutes counts as 0 (the action runs at once).
uint64_t CountdownMs(int32_t minutes);

struct ClockTime {
  int32_t hour;
  int32_t minute;
};
// "HH:MM": the hour from characters 1 and 2, the minute from characters 4 and 5, each a whole
// number; the character between them is not looked at. Nothing when either field is not.
std::optional<ClockTime> ParseClockTime(const std::string& text);
// An hour above 23 or a minute above 59 is never reached.
bool ClockTimeReached(const ClockTime& at, const LocalTime& now);

// An armed "Action after time". Poll answers whether to poll again: once the time has come it
// runs the timer action, disarms and saves the settings, and answers false.
class CountdownTimer {
 public:
  CountdownTimer(int32_t minutes, uint32_t now) : wait_(CountdownMs(minutes)), watch_(now) {}
  // The desktop's clock decides; the action runs with `context`.
  bool Poll(ActionContext& context, const StopSignal& stop);

 private:
  uint64_t wait_;
  TickStopwatch watch_;
};

// An armed "Action in time". A clock time that cannot be read shows the time error message on
// the calling thread and disarms without running anything.
class ClockTimer {
 public:
  explicit ClockTimer(const std::string& timeText) : at_(ParseClockTime(timeText)) {}
  bool Poll(ActionContext& context, const StopSignal& stop);

 private:
  std::optional<ClockTime> at_;
};

// The end of a timer: its armed flag (a member of TTimer) cleared and, after an action, the
// settings saved (a failure told on the context's desktop). Nothing when the timer was ended from
// outside meanwhile (disarmed, or the program shuts down): the flag then already says what the
// user chose.
void DisarmTimer(bool TTimer::*armed, const StopSignal& stop, bool save, ActionContext& context);
