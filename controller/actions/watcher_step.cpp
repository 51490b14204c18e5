#include "actions/watcher_step.h"

#include "player/player_link.h"

TrayStatus TrayStatusFor(int32_t status) {
  switch (status) {
    case 1: return TrayStatus::Play;
    case 3: return TrayStatus::Pause;
    case PlayerNotRunning: return TrayStatus::Main;
    default: return TrayStatus::Stop;
  }
}

void SetTrayStatusIcon(Desktop& desktop, int32_t status) { desktop.SetTrayStatus(TrayStatusFor(status)); }

bool StatusWatcher::Poll(const TSettings& settings, uint32_t loadCount, PlayerLink& player,
                         Desktop& desktop) {
  if (!settings.ShowWinampStatus && !settings.ShowInfoOnPlay) {
    desktop.SetTrayStatus(TrayStatus::Main);
    return false;
  }
  if (loadCount != loads_) {
    loads_ = loadCount;
    lastStatus_ = 0;
  }

  const int32_t status = static_cast<int32_t>(player.GetStatus());
  track_.reset();
  if (status == PlayerNotRunning) track_ = TipTrack{};
  // With the setting off the icon is the program's own; it is set once, not at every pass.
  const int32_t shownStatus = settings.ShowWinampStatus ? status : PlayerNotRunning;
  if (shownStatus != lastStatus_) {
    desktop.SetTrayStatus(TrayStatusFor(shownStatus));
    lastStatus_ = shownStatus;
  }

  if (settings.ShowInfoOnPlay) {
    // The position first: a track change between the two reads then pairs the new title with
    // the old position, which waits for the next pass. The other way round the old title would
    // be shown and remembered with the new position, and the new title never.
    const int32_t pos = player.GetListPos();
    // Without a player, or with an empty playlist, the title stays empty.
    std::string title, fileName, info;
    player.ReadTrackInfo(title, fileName, info);
    if (status != PlayerNotRunning) track_ = TipTrack{true, pos, title};
    // Both must change: the same title at another position is shown, a title that changes at
    // the same position (a stream) is not.
    if (title != shown_.LastShownTitle && pos != shown_.LastShownPos) {
      shown_ = {title, pos};
      // The player closing empties the title: remembered, nothing to show.
      if (!title.empty()) desktop.DisplayHotInfo(title, 1);
    }
  }
  return true;
}
