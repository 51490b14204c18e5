// The shared settings and language records: the snapshot in force of each.
#include <mutex>
#include <utility>

#include "settings/settings.h"

namespace {
std::mutex snapshotLock;  // guards the two pointers, never held while anything else runs
std::mutex writerLock;    // serialises UpdateSettings' copy-change-publish
SettingsSnapshot settingsInForce = std::make_shared<const TSettings>();
LangSnapshot langInForce = std::make_shared<const TLang>();
std::string programFolder;
}  // namespace

SettingsSnapshot CurrentSettings() {
  std::lock_guard<std::mutex> hold(snapshotLock);
  return settingsInForce;
}

LangSnapshot CurrentLang() {
  std::lock_guard<std::mutex> hold(snapshotLock);
  return langInForce;
}

void UpdateSettings(const std::function<void(TSettings&)>& change) {
  std::lock_guard<std::mutex> writing(writerLock);
  auto next = std::make_shared<TSettings>(*CurrentSettings());
  change(*next);
  std::lock_guard<std::mutex> hold(snapshotLock);
  settingsInForce = std::move(next);
}

void PublishLang(const TLang& lang) {
  auto next = std::make_shared<const TLang>(lang);
  std::lock_guard<std::mutex> hold(snapshotLock);
  langInForce = std::move(next);
}

const std::string& ProgramFolder() { return programFolder; }
void SetProgramFolder(const std::string& folder) { programFolder = folder; }
std::string SettingsFilePath() { return programFolder + "Quorlin.ini"; }
