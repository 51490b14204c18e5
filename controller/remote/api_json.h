// The JSON bodies of the API: the player's state and a page of the playlist. Texts from the
// player are ANSI bytes, turned into UTF-8 by `toUtf8` (ansi_text.h).
#pragma once
#include <cstdint>
#include <string>

#include "remote/ansi_text.h"
#include "remote/player_snapshot.h"
#include "remote/player_view.h"

// Entries one playlist request lists at most, and when it does not say.
constexpr int32_t kApiPlaylistMaxCount = 500;
constexpr int32_t kApiPlaylistDefaultCount = 100;

// Everything /api/state tells, asked of the player in one go.
struct ApiState {
  PlayerSnapshot player;
  int32_t playedMs = -1;
  int32_t trackSeconds = -1;
  TimerState timers;
};
ApiState TakeApiState(PlayerView& player);

// {"status", "position" (one-based, 0 with no entry), "count", "title", "elapsed" and "length"
// (seconds, null when unknown), "volume" (0..100), "shuffle", "repeat", "version", "canSeek",
// "timers": {"countdown": {"armed", "minutes"}, "clock": {"armed", "time"}, "action"}}.
std::string StateJson(const ApiState& state, const AnsiToUtf8& toUtf8);

// {"total", "offset", "current" (one-based), "shortened", "entries": [{"n", "title", "length"}]}:
// the entries from `offset` (zero-based), at most `count`, within the playlist page's bounds
// (player_view.h): entries past kPlaylistEntryLimit are not counted, titles are cut at
// kPlaylistTitleLimit bytes, and "shortened" says that the file held more than is counted.
std::string PlaylistJson(const PlaylistSnapshot& playlist, int64_t offset, int64_t count, const AnsiToUtf8& toUtf8);
