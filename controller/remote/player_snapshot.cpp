/*
 * Gathers what the pages show by asking the view each question once, in a fixed order. A player
 * that is not running is asked only its state.
 */
#include "remote/player_snapshot.h"

PlayerSnapshot TakeSnapshot(PlayerView& player) {
  PlayerSnapshot snapshot;
  snapshot.state = player.State();
  if (snapshot.state == PlayerState::NotRunning) return snapshot;
  snapshot.version = player.VersionText();
  snapshot.length = player.ListLength();
  snapshot.repeat = player.IsRepeatOn();
  snapshot.shuffle = player.IsShuffleOn();
  snapshot.volume = player.VolumePercent();
  snapshot.position = player.ListPos();
  // The title of the entry at the position already asked; an empty playlist has none.
  if (snapshot.length > 0) snapshot.title = player.TitleAt(snapshot.position);
  return snapshot;
}

PlaylistSnapshot TakePlaylist(PlayerView& player) {
  PlaylistSnapshot snapshot;
  snapshot.readable = player.ReadPlaylistFile(snapshot.content);
  // The position is asked only after the file was read, so `current` stays 0 with an unreadable
  // file.
  if (snapshot.readable) snapshot.current = player.ListPos();
  return snapshot;
}
