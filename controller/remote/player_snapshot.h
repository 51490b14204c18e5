// What the pages show of the player, asked of the view in one go.
#pragma once
#include <cstdint>
#include <string>

#include "remote/player_view.h"

struct PlayerSnapshot {
  PlayerState state = PlayerState::NotRunning;
  // The rest is asked only of a running player.
  std::string version;
  int32_t length = 0;
  int32_t repeat = 0, shuffle = 0;  // the player's answers; their low byte says on or off
  int32_t volume = 0;               // as the player answers it
  int32_t position = 0;             // zero-based
  std::string title;                // of the entry at `position`; empty with an empty playlist
};

// Each answer costs a round trip to the player's process, so each is asked once, and nothing
// more than the state of a player that is not running.
PlayerSnapshot TakeSnapshot(PlayerView& player);

// What the playlist page shows.
struct PlaylistSnapshot {
  bool readable = false;  // the playlist file could be opened
  std::string content;    // its first kPlaylistFileLimit bytes at most
  int32_t current = 0;    // the player's position, zero-based; asked only with a readable file
};

// The position is asked once per page: one question per entry made a long playlist cost a
// round trip to the player each, and the answer only changes when the player moves on meanwhile.
PlaylistSnapshot TakePlaylist(PlayerView& player);
