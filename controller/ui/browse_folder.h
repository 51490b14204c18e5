// The Winamp folder picker of the settings dialog.
#pragma once
#include <string>

#include "settings/settings.h"

// Lets the user pick the player's folder; stores it in WinAmpPath and saves the settings.
// Nothing changes when the user cancels (Ready). Windows build only.
SettingsFileOutcome BrowseWinampFolder(SettingsStore& settings);

// WinAmpPath for a picked folder: a drive root ("D:\") as it is, any other folder with a
// backslash added.
std::string PickedFolderToWinAmpPath(const std::string& picked);
