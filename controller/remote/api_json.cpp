/*
 * Builds the API's JSON bodies. TakeApiState gathers a snapshot, the play times and the timers
 * from the player view. StateJson turns these into the state object and writes neutral values for
 * the player fields when the player is not running. PlaylistJson walks the M3U content once,
 * counting entries up to the limit and writing only the requested page. It then splices the
 * entries in after the counts.
 */
#include "remote/api_json.h"

#include "remote/json_writer.h"
#include "remote/m3u.h"

namespace {

const char* StatusText(PlayerState state) {
  switch (state) {
    case PlayerState::Playing: return "playing";
    case PlayerState::Paused: return "paused";
    case PlayerState::Stopped: return "stopped";
    // NotRunning goes on to the return after the switch, which also answers any value outside the
    // enum.
    case PlayerState::NotRunning: break;
  }
  return "not running";
}

void NumberOrNull(JsonWriter& json, int64_t value, bool known) {
  if (known)
    json.Number(value);
  else
    json.Null();
}

}  // namespace

ApiState TakeApiState(PlayerView& player) {
  ApiState state;
  state.player = TakeSnapshot(player);
  // The play times are asked for only when the player is running. Otherwise they stay -1, which
  // StateJson reads as unknown.
  if (state.player.state != PlayerState::NotRunning) {
    state.playedMs = player.PlayedMs();
    state.trackSeconds = player.TrackSeconds();
  }
  state.timers = player.Timers();
  return state;
}

std::string StateJson(const ApiState& state, const AnsiToUtf8& toUtf8) {
  const PlayerSnapshot& p = state.player;
  const bool running = p.state != PlayerState::NotRunning;
  // Position and title are given only for a running player with a non-empty playlist.
  const bool hasEntry = running && p.length > 0;
  const bool known = running && state.trackSeconds >= 0;
  JsonWriter json;
  json.BeginObject();
  json.Key("status").String(StatusText(p.state));
  // The zero-based position becomes one-based (4 is written as 5), widened to 64 bits first so the
  // addition cannot overflow.
  json.Key("position").Number(hasEntry ? int64_t{p.position} + 1 : 0);
  json.Key("count").Number(running ? p.length : 0);
  json.Key("title").String(hasEntry ? toUtf8(p.title) : std::string());
  json.Key("elapsed");
  // Milliseconds are written as whole seconds rounded down, so 61999 gives 61. A negative time is
  // written as null.
  NumberOrNull(json, state.playedMs / 1000, running && state.playedMs >= 0);
  json.Key("length");
  NumberOrNull(json, state.trackSeconds, known);
  // Only the low byte of the volume, shuffle and repeat answers counts.
  json.Key("volume").Number(running ? p.volume & 0xFF : 0);
  json.Key("shuffle").Bool(running && (p.shuffle & 0xFF) != 0);
  json.Key("repeat").Bool(running && (p.repeat & 0xFF) != 0);
  json.Key("version").String(running ? toUtf8(p.version) : std::string());
  // Seeking needs a known, positive length and a track that is playing or paused.
  json.Key("canSeek").Bool(known && state.trackSeconds > 0 &&
                           (p.state == PlayerState::Playing || p.state == PlayerState::Paused));
  const TimerState& t = state.timers;
  json.Key("timers").BeginObject();
  json.Key("countdown").BeginObject().Key("armed").Bool(t.countdownArmed).Key("minutes").Number(t.minutes).EndObject();
  json.Key("clock").BeginObject().Key("armed").Bool(t.clockArmed).Key("time").String(toUtf8(t.time)).EndObject();
  json.Key("action").Number(t.action);
  json.EndObject();
  json.EndObject();
  return json.Text();
}

std::string PlaylistJson(const PlaylistSnapshot& playlist, int64_t offset, int64_t count, const AnsiToUtf8& toUtf8) {
  JsonWriter entries;
  entries.BeginArray();
  int64_t total = 0;
  // A file at the size limit counts as shortened even before any entry is counted.
  bool shortened = playlist.content.size() >= kPlaylistFileLimit;
  ForEachM3uEntry(playlist.content, [&](const M3uEntry& entry) {
    // At the entry limit this marks the playlist as shortened and returns false to ask the walk to
    // stop.
    if (total >= kPlaylistEntryLimit) {
      shortened = true;
      return false;
    }
    // Every entry is counted, but only those from offset up to offset + count are written. For
    // example, offset 100 and count 50 write n 101 to 150. Subtracting instead of adding keeps
    // large values from overflowing.
    if (total >= offset && total - offset < count) {
      entries.BeginObject();
      entries.Key("n").Number(total + 1);
      entries.Key("title").String(toUtf8(entry.title.substr(0, kPlaylistTitleLimit)));
      entries.Key("length").Number(entry.seconds);
      entries.EndObject();
    }
    ++total;
    return true;
  });
  entries.EndArray();
  JsonWriter json;
  json.BeginObject();
  json.Key("total").Number(total);
  json.Key("offset").Number(offset);
  // current is one-based, like n.
  json.Key("current").Number(int64_t{playlist.current} + 1);
  json.Key("shortened").Bool(shortened);
  json.EndObject();
  // The entries are written apart and put in last, so the counts can come first.
  std::string text = json.Text();
  // Inserts the entries just before the closing brace of the finished object, so
  // {"total":…,"shortened":false} ends with ,"entries":[…]}.
  text.insert(text.size() - 1, ",\"entries\":" + entries.Text());
  return text;
}
