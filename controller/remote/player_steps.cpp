/*
 * Builds a volume setting and a seek out of the player's single steps, each loop bounded by the
 * step limits.
 */
#include "remote/player_steps.h"

#include <cstdlib>

// Example: going from 40 towards 42, a step to 45 passes it. 45 is 3 away and 40 only 2, so one
// step back is taken.
bool SetVolumeBySteps(PlayerView& player, int32_t percent) {
  int32_t now = player.VolumePercent();
  for (int i = 0; i < kMaxVolumeSteps && now != percent; ++i) {
    const bool up = percent > now;
    if (!player.StepVolume(up)) return false;
    const int32_t next = player.VolumePercent();
    // A step that changes nothing means the end of the range.
    if (next == now) break;
    if (up ? next > percent : next < percent) {
      // Passed it: keep whichever of the two lies nearer.
      if (std::abs(next - percent) > std::abs(now - percent)) player.StepVolume(!up);
      break;
    }
    now = next;
  }
  return true;
}

bool SeekBySteps(PlayerView& player, int32_t seconds) {
  const bool forward = seconds >= 0;
  const int64_t magnitude = forward ? int64_t{seconds} : -int64_t{seconds};
  // Adding 2 rounds to the nearest step: 7 s gives 1 step, 8 s gives 2, and 2 s gives none, which
  // succeeds whenever a player runs.
  int64_t steps = (magnitude + 2) / 5;
  if (steps > kMaxSeekSteps) steps = kMaxSeekSteps;
  if (steps == 0) return player.State() != PlayerState::NotRunning;
  for (int64_t i = 0; i < steps; ++i)
    if (!player.StepSeek(forward)) return false;
  return true;
}
