// The substitute player's state: playlist position, play status, a simulated clock, volume,
// shuffle, repeat, stop-after-current and fade-out. No sound is made; time is what Advance says.
#pragma once
#include <cstdint>
#include <vector>

#include "playlist.h"

namespace tp {

// The player's own status numbers, as its status query answers them.
enum class PlayStatus { Stopped = 0, Playing = 1, Paused = 3 };

constexpr int kMaxVolume = 255;
constexpr int kVolumeStep = 8;          // one volume-up or volume-down command
constexpr int kSeekStepMs = 5000;       // one 5-seconds-forward or -back command
constexpr int kFadeOutMs = 1500;        // fade out and stop

class PlayerModel {
 public:
  PlayerModel(std::vector<Track> tracks, int volume, uint32_t shuffleSeed);

  // Play the current entry from its start (also when playing or paused).
  void Play();
  // Playing becomes paused and paused becomes playing; stopped stays stopped.
  void TogglePause();
  void Stop();
  // Manual track changes wrap around the list; with shuffle, Next picks another entry at
  // random. Paused becomes playing, stopped stays stopped; the new entry starts at 0.
  void Next();
  void Previous();
  // Moves the position; not below 0. Past the end of a playing track the track ends.
  void SeekBy(int milliseconds);
  void VolumeUp();
  void VolumeDown();
  void ToggleShuffle() { shuffle_ = !shuffle_; }
  void ToggleRepeat() { repeat_ = !repeat_; }
  void ToggleStopAfterCurrent() { stopAfterCurrent_ = !stopAfterCurrent_; }
  // Lowers the volume to 0 over kFadeOutMs of Advance, then stops and puts the volume back.
  // Any other play or volume command ends the fade at once with the volume put back.
  void StartFadeOut();
  // Makes `index` the current entry at position 0 without changing the status; false (and
  // nothing changes) outside the playlist.
  bool Select(int index);

  // Lets `milliseconds` of simulated time pass. At the end of a track: stop when
  // stop-after-current is set (and clear it); otherwise the next entry (a random other one
  // with shuffle) plays from 0; after the last entry the list starts again with repeat and
  // stops without. A track that ends starts the next at 0: the rest of the step is dropped.
  void Advance(uint32_t milliseconds);

  PlayStatus Status() const { return status_; }
  int Count() const { return static_cast<int>(tracks_.size()); }
  int Index() const { return index_; }
  const Track* Current() const;
  const std::vector<Track>& Tracks() const { return tracks_; }
  // Position in ms and length in s of the current track; -1 when stopped or without tracks
  // (and the length -1 for a stream).
  int PositionMs() const;
  int LengthSeconds() const;
  int Volume() const { return volume_; }
  bool Shuffle() const { return shuffle_; }
  bool Repeat() const { return repeat_; }
  bool StopAfterCurrent() const { return stopAfterCurrent_; }
  bool FadingOut() const { return fadeLeftMs_ > 0; }

 private:
  void EndFade();
  void TrackEnded();
  void StartEntry(int index);
  int RandomOtherIndex();

  std::vector<Track> tracks_;
  int index_ = 0;
  PlayStatus status_ = PlayStatus::Stopped;
  int64_t positionMs_ = 0;
  int volume_;
  bool shuffle_ = false;
  bool repeat_ = false;
  bool stopAfterCurrent_ = false;
  int fadeLeftMs_ = 0;
  int fadeFromVolume_ = 0;
  uint32_t random_;
};

}  // namespace tp
