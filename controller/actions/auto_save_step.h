// The playlist auto-save: the player writes its playlist file when the worker starts and then
// every AutoSavePlsTime minutes, for as long as AutoSavePls is on.
#pragma once
#include <cstdint>

#include "actions/timer_steps.h"
#include "platform/desktop.h"
#include "settings/settings_record.h"

class PlayerLink;

// Minutes between two saves: AutoSavePlsTime, at least 1 (0 or less would mean saving without
// pause, or a pause of weeks once the product is taken as unsigned).
int32_t AutoSaveMinutes(int32_t setting);

class AutoSaver {
 public:
  explicit AutoSaver(uint32_t now) : watch_(now) {}
  // One poll, once a second: the first saves at once, later ones when the period (read at each
  // poll, so a new one from the settings dialog applies at once) has passed since the last save.
  // Answers false when AutoSavePls is off.
  bool Poll(const TSettings& settings, PlayerLink& player, Desktop& desktop);

 private:
  TickStopwatch watch_;
  bool saved_ = false;
};
