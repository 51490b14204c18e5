// The tray icon's tooltip: what plays, and what an armed timer will do and when.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "settings/language_texts.h"
#include "settings/settings_record.h"

// The longest tooltip the notification area takes, in UTF-16 units (its buffer of 128 less
// the terminating zero).
constexpr std::size_t kTrayTipLimit = 127;

// The player as the tooltip shows it. The title is the player's, in the system's ANSI code page.
struct TipTrack {
  bool playerRunning = false;
  int32_t position = 0;  // zero-based, as the player counts
  std::string title;
};

// The timers armed at this moment.
struct ArmedTimers {
  std::optional<int32_t> minutesLeft;    // "Action after time": whole minutes to wait, rounded up
  std::optional<std::string> clockTime;  // "Action in time": the time it waits for
  int32_t action = 4;                    // Timer.Action, which runs when either fires
};

// The whole minutes, rounded up, left of a countdown of `minutes` after `elapsedMs`; never below 0.
int32_t MinutesLeft(int32_t minutes, uint64_t elapsedMs);

// First line: "<position + 1>. <title>", or "Quorlin" without a player or title. Then one line
// per armed timer from the language's TipAfterTime and TipInTime. The title is cut so that the
// whole fits kTrayTipLimit without parting a character; `titleCodePage` is the title's code
// page (a byte it does not know shows as U+FFFD).
std::u16string TrayTipText(const TipTrack& track, const ArmedTimers& timers, const TLang& lang,
                           uint32_t titleCodePage);
