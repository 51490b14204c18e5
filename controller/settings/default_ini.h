// The default settings file and its generation.
#pragma once

constexpr int kIniTemplateLines = 62;
// The lines of the default settings file, each with its own CR LF except the last.
extern const char* const IniTemplate[kIniTemplateLines];

#include "settings/settings.h"

// Writes IniTemplate to the settings file, replacing it: Ready, or CannotCreate.
SettingsFileOutcome GenerateIniFile();
