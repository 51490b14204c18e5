// Volume and seek as the API offers them, made of the player's own small steps: its interface
// has no message that sets the volume or jumps to a time.
#pragma once
#include <cstdint>

#include "remote/player_view.h"

// Volume steps a setting may take at most: more than the player's whole range needs.
constexpr int kMaxVolumeSteps = 128;
// Five-second steps one seek may take at most: an hour either way.
constexpr int kMaxSeekSteps = 720;

// Steps the volume towards `percent` (0..100) until it is reached, would be passed by more
// than it would be missed, or stops changing (at the end of the range). False without a player.
bool SetVolumeBySteps(PlayerView& player, int32_t percent);
// Moves by `seconds` (either sign) in five-second steps, rounded to the nearest step. False
// without a player.
bool SeekBySteps(PlayerView& player, int32_t seconds);
