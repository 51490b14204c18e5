// The status and info-on-play watcher: once a second it lets the tray icon follow the player
// ("Show Winamp Status") and shows the title of a newly started track ("Show Info on Play").
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "actions/tray_tip.h"

#include "platform/desktop.h"
#include "player/player_link.h"
#include "settings/settings_record.h"

// The icon for a player status: 1 playing, 3 paused, PlayerNotRunning the program's own icon,
// anything else stopped.
TrayStatus TrayStatusFor(int32_t status);
// Shows the icon for `status` on the tray.
void SetTrayStatusIcon(Desktop& desktop, int32_t status);

// The title the watcher showed last, and the playlist position it was shown at.
struct ShownTitle {
  std::string LastShownTitle;
  int32_t LastShownPos = 0;
};

class StatusWatcher {
 public:
  // `loadCount` is the settings store's LoadCount() at the start; `shown` what an earlier watcher showed.
  StatusWatcher(uint32_t loadCount, ShownTitle shown) : loads_(loadCount), shown_(std::move(shown)) {}

  // One pass. Answers false, after putting the program's own icon back, when neither setting
  // asks for the watcher any more.
  bool Poll(const TSettings& settings, uint32_t loadCount, PlayerLink& player, Desktop& desktop);

  int32_t LastStatus() const { return lastStatus_; }
  const ShownTitle& Shown() const { return shown_; }
  // What the last pass read of the player, for the tooltip: empty when it did not read the
  // track (a player runs and info-on-play is off), so that the tooltip must ask.
  const std::optional<TipTrack>& Track() const { return track_; }

 private:
  // The status whose icon is on the tray. A new watcher assumes the program's own icon; a
  // reload of the settings (a changed load count) forgets it, so the next pass sets the icon
  // again unless the player's status is 0.
  int32_t lastStatus_ = PlayerNotRunning;
  uint32_t loads_;
  ShownTitle shown_;
  std::optional<TipTrack> track_;
};
