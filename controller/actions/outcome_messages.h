// What the user is shown of an outcome reported from below: the player link's results and the
// settings file's. The one place that chooses texts, captions and icons for them.
#pragma once
#include <string>

#include "platform/desktop.h"
#include "player/player_link.h"
#include "settings/language_texts.h"
#include "settings/settings.h"

struct UserMessage {
  enum class Kind { None, Box, HotInfo };
  Kind kind = Kind::None;
  std::string text;
  std::string caption;  // Box
  unsigned flags = 0;   // Box: mb:: buttons and icon
  int lines = 0;        // HotInfo
};

// `notRunningFlags`: the box's icon when no player runs; the "hot" track info uses the error icon.
UserMessage MessageFor(const LinkResult& result, const TLang& lang, unsigned notRunningFlags = mb::kIconWarning);
UserMessage MessageFor(SettingsFileOutcome outcome, const TLang& lang);

void Show(const UserMessage& message, Desktop& desktop);

// MessageFor with the language in force of `settings`, then Show on `desktop`.
void ReportOutcome(Desktop& desktop, const SettingsStore& settings, const LinkResult& result,
                   unsigned notRunningFlags = mb::kIconWarning);
void ReportOutcome(Desktop& desktop, const SettingsStore& settings, SettingsFileOutcome outcome);

// "Generate INI" from the menu: asks first, then writes the default file and tells a failure.
SettingsFileOutcome GenerateIniFileOnRequest(Desktop& desktop, const SettingsStore& settings);
