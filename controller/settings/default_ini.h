// The default settings file and its generation.
#pragma once
#include <string>

#include "settings/settings.h"

constexpr int kIniTemplateLines = 62;
// The lines of the default settings file, each with its own CR LF except the last.
extern const char* const IniTemplate[kIniTemplateLines];

// Writes IniTemplate to the settings file at `path`, replacing it: Ready, or CannotCreate.
SettingsFileOutcome GenerateIniFile(const std::string& path);
