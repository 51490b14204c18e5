// The shared settings and language records, and the lock that guards them.
#include <utility>

#include "settings/settings.h"

TSettings AppSettings;
TLang LangTexts;
std::unique_ptr<TMyIniFile> IniFile;

namespace {
std::string programFolder;
}

std::recursive_mutex& SettingsLock() {
  static std::recursive_mutex lock;
  return lock;
}

TSettings SnapshotSettings() {
  std::lock_guard<std::recursive_mutex> hold(SettingsLock());
  return AppSettings;
}

TLang SnapshotLang() {
  std::lock_guard<std::recursive_mutex> hold(SettingsLock());
  return LangTexts;
}

void UpdateSettings(const std::function<void(TSettings&)>& change) {
  std::lock_guard<std::recursive_mutex> hold(SettingsLock());
  change(AppSettings);
}

const std::string& ProgramFolder() { return programFolder; }
void SetProgramFolder(const std::string& folder) { programFolder = folder; }
std::string SettingsFilePath() { return programFolder + "Quorlin.ini"; }
