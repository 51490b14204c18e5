/*
 * Saves at the first enabled poll, then whenever the period has passed, restarting the stopwatch
 * after each save.
 */
#include "actions/auto_save_step.h"

#include "player/player_link.h"

int32_t AutoSaveMinutes(int32_t setting) { return setting < 1 ? 1 : setting; }

bool AutoSaver::Poll(const TSettings& settings, PlayerLink& player, Desktop& desktop) {
  if (!settings.Timer.AutoSavePls) return false;
  const uint32_t now = desktop.TickCount();
  // Computed in 64 bits, so a large setting cannot overflow the millisecond product.
  const uint64_t period = static_cast<uint64_t>(AutoSaveMinutes(settings.Timer.AutoSavePlsTime)) * 60000u;
  if (saved_ && watch_.Elapsed(now) < period) return true;
  player.SavePlaylist();
  saved_ = true;
  watch_ = TickStopwatch(now);
  return true;
}
