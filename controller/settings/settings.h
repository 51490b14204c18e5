// The settings record AppSettings and the language record LangTexts, their loading and saving.
//
// Threads: workers read settings while the main thread changes them. Every access to
// AppSettings and LangTexts from a thread that may race goes through the lock below:
// copy out with SnapshotSettings()/SnapshotLang(), change with UpdateSettings().
// IniFile too: LoadSettings and SaveSettings may replace it on any thread, so use it with the
// lock held. Do not hold the lock around LoadSettings or SaveSettings themselves: when the
// settings file cannot be created they show a message box, and the lock would be held meanwhile.
#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "settings/constant.h"
#include "settings/my_ini.h"

extern TSettings AppSettings;
extern TLang LangTexts;
extern std::unique_ptr<TMyIniFile> IniFile;

std::recursive_mutex& SettingsLock();
TSettings SnapshotSettings();
TLang SnapshotLang();
void UpdateSettings(const std::function<void(TSettings&)>& change);

// The program folder, ending with its separator; every file is found from it.
const std::string& ProgramFolder();
void SetProgramFolder(const std::string& folder);
std::string SettingsFilePath();  // ProgramFolder() + "Quorlin.ini"

void LoadSettings();
void SaveSettings();
void LoadLanguage(const std::string& path);

// The player status remembered by the status watcher; LoadSettings resets it to 0.
void ResetWatchedPlayerStatus();
