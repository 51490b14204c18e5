/*
 * Holds all player state and changes it only through commands and Advance, which moves a simulated
 * clock by the amount given. Play, TogglePause, Stop, Next, Previous, the volume commands and
 * StartFadeOut call EndFade first, so a running fade is undone before they act. A track end,
 * reached by Advance or by a seek past the end, goes through TrackEnded, which applies
 * stop-after-current, shuffle and repeat in that order.
 */
#include "player_model.h"

#include <algorithm>
#include <utility>

namespace tp {

PlayerModel::PlayerModel(std::vector<Track> tracks, int volume, uint32_t shuffleSeed)
    : tracks_(std::move(tracks)),
      volume_(std::clamp(volume, 0, kMaxVolume)),
      random_(shuffleSeed ? shuffleSeed : 1) {}

const Track* PlayerModel::Current() const {
  // index_ always lies inside the list when it is non-empty; an empty list gives null.
  return tracks_.empty() ? nullptr : &tracks_[index_];
}

void PlayerModel::Play() {
  EndFade();
  if (tracks_.empty()) return;
  status_ = PlayStatus::Playing;
  positionMs_ = 0;
}

void PlayerModel::TogglePause() {
  EndFade();
  if (status_ == PlayStatus::Playing)
    status_ = PlayStatus::Paused;
  else if (status_ == PlayStatus::Paused)
    status_ = PlayStatus::Playing;
}

void PlayerModel::Stop() {
  EndFade();
  status_ = PlayStatus::Stopped;
  positionMs_ = 0;
}

void PlayerModel::Next() {
  EndFade();
  if (tracks_.empty()) return;
  StartEntry(shuffle_ ? RandomOtherIndex() : (index_ + 1) % Count());
}

void PlayerModel::Previous() {
  EndFade();
  if (tracks_.empty()) return;
  StartEntry((index_ + Count() - 1) % Count());
}

void PlayerModel::StartEntry(int index) {
  index_ = index;
  positionMs_ = 0;
  if (status_ == PlayStatus::Paused) status_ = PlayStatus::Playing;
}

void PlayerModel::SeekBy(int milliseconds) {
  if (status_ == PlayStatus::Stopped) return;
  // The position never goes below 0. A stream, which has a negative length, can be moved forward
  // without limit.
  positionMs_ = std::max<int64_t>(0, positionMs_ + milliseconds);
  int length = tracks_[index_].lengthSeconds;
  if (length < 0 || positionMs_ < int64_t{length} * 1000) return;
  if (status_ == PlayStatus::Playing)
    TrackEnded();
  else
    positionMs_ = int64_t{length} * 1000;  // ends as soon as it plays on
}

void PlayerModel::VolumeUp() {
  EndFade();
  volume_ = std::min(kMaxVolume, volume_ + kVolumeStep);
}

void PlayerModel::VolumeDown() {
  EndFade();
  volume_ = std::max(0, volume_ - kVolumeStep);
}

void PlayerModel::StartFadeOut() {
  EndFade();
  if (status_ != PlayStatus::Playing) {
    Stop();
    return;
  }
  fadeFromVolume_ = volume_;
  // fadeFromVolume_ is the volume that EndFade and the end of the fade put back.
  fadeLeftMs_ = kFadeOutMs;
}

void PlayerModel::EndFade() {
  if (fadeLeftMs_ == 0) return;
  fadeLeftMs_ = 0;
  volume_ = fadeFromVolume_;
}

bool PlayerModel::Select(int index) {
  if (index < 0 || index >= Count()) return false;
  index_ = index;
  positionMs_ = 0;
  return true;
}

void PlayerModel::Advance(uint32_t milliseconds) {
  if (fadeLeftMs_ > 0) {
    // This is computed in 64 bits so that a large step clamps at 0 instead of wrapping.
    fadeLeftMs_ = static_cast<int>(std::max<int64_t>(0, int64_t{fadeLeftMs_} - milliseconds));
    if (fadeLeftMs_ == 0) {
      volume_ = fadeFromVolume_;
      status_ = PlayStatus::Stopped;
      positionMs_ = 0;
      return;
    }
    // The volume falls in a straight line: from 200 with 750 of 1500 ms left, it is 200 * 750 /
    // 1500 = 100.
    volume_ = static_cast<int>(int64_t{fadeFromVolume_} * fadeLeftMs_ / kFadeOutMs);
  }
  if (status_ != PlayStatus::Playing) return;
  positionMs_ += milliseconds;
  int length = tracks_[index_].lengthSeconds;
  // The rest of the step past the end is dropped; the next entry starts at 0.
  if (length >= 0 && positionMs_ >= int64_t{length} * 1000) TrackEnded();
}

void PlayerModel::TrackEnded() {
  if (stopAfterCurrent_) {
    stopAfterCurrent_ = false;
    Stop();
    return;
  }
  if (shuffle_) {
    StartEntry(RandomOtherIndex());
  } else if (index_ + 1 < Count()) {
    StartEntry(index_ + 1);
  } else if (repeat_) {
    StartEntry(0);
  } else {
    Stop();
  }
}

int PlayerModel::RandomOtherIndex() {
  // With fewer than two entries, shuffle stays on the current one.
  if (Count() < 2) return index_;
  random_ = random_ * 1103515245u + 12345u;
  // The pick comes from Count()-1 slots and skips over index_, so it is never the current entry.
  // With 5 entries at index 2, picks 0..3 become 0, 1, 3, 4.
  int pick = static_cast<int>((random_ >> 16) % static_cast<uint32_t>(Count() - 1));
  return pick >= index_ ? pick + 1 : pick;
}

int PlayerModel::PositionMs() const {
  if (tracks_.empty() || status_ == PlayStatus::Stopped) return -1;
  return static_cast<int>(positionMs_);
}

// A stopped player still knows the current entry's length, as the real one does; only an
// empty list or a stream has none.
int PlayerModel::LengthSeconds() const {
  if (tracks_.empty()) return -1;
  return tracks_[index_].lengthSeconds;
}

}  // namespace tp
