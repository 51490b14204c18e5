// Loading and saving the settings record through the store on the settings file.
#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

#include "settings/default_ini.h"
#include "settings/ini_file.h"
#include "base/text.h"
#include "platform/files.h"
#include "settings/settings.h"
#include "settings/settings_keys.h"

namespace {
std::mutex storeLock;   // guards `store` and every read or write through it
std::mutex reopenLock;  // one thread at a time (re)creates the store, and so the file
std::unique_ptr<IniFile> store;
bool closed = false;  // under reopenLock
std::atomic<uint32_t> loads{0};
std::atomic<uint32_t> storesMade{0};

// Makes sure a store is open on the settings file, writing the default file first and opening
// a new store when the file has vanished. Creation runs outside storeLock, so the other users of the
// store do not wait on the disk. A second thread that finds the file missing meanwhile waits on
// reopenLock and then finds the file the first one generated. False once the store has been
// closed; `outcome` tells whether a missing file could be generated.
bool EnsureStore(SettingsFileOutcome& outcome) {
  outcome = SettingsFileOutcome::Ready;
  std::lock_guard<std::mutex> reopening(reopenLock);
  if (closed) return false;
  const std::string path = SettingsFilePath();
  {
    std::lock_guard<std::mutex> hold(storeLock);
    if (store && store->FileName == path && !IsMissingFile(path)) return true;
  }
  // Only a file that is not there is generated: one that another program holds for a moment
  // keeps the user's settings. A failed generation is for the caller to tell; the store works
  // all the same.
  if (IsMissingFile(path)) outcome = GenerateIniFile();
  auto fresh = std::make_unique<IniFile>(path);
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  storesMade.fetch_add(1);
  std::lock_guard<std::mutex> hold(storeLock);
  store.swap(fresh);
  return true;
}  // the replaced store is released here, after storeLock

void ReadKey(IniFile& ini, const SettingKey& key, TSettings& s) {
  switch (key.Type) {
    case SettingKey::Kind::Text: *key.Text(s) = ini.ReadString(key.Section, key.Key, key.Default); break;
    case SettingKey::Kind::Integer:
      *key.Integer(s) = ini.ReadInteger(key.Section, key.Key, TextToIntLoose(key.Default));
      break;
    case SettingKey::Kind::Flag:
      *key.Flag(s) = ini.ReadBool(key.Section, key.Key, std::string(key.Default) == "True");
      break;
  }
}

void WriteKey(IniFile& ini, const SettingKey& key, TSettings& s) {
  switch (key.Type) {
    case SettingKey::Kind::Text: ini.WriteString(key.Section, key.Key, *key.Text(s)); break;
    case SettingKey::Kind::Integer: ini.WriteInteger(key.Section, key.Key, *key.Integer(s)); break;
    case SettingKey::Kind::Flag: ini.WriteBool(key.Section, key.Key, *key.Flag(s)); break;
  }
}
}  // namespace

SettingsFileOutcome OpenSettingsStore() {
  {
    std::lock_guard<std::mutex> reopening(reopenLock);
    closed = false;
  }
  SettingsFileOutcome outcome;
  EnsureStore(outcome);
  return outcome;
}

void CloseSettingsStore() {
  std::unique_ptr<IniFile> last;
  {
    std::lock_guard<std::mutex> reopening(reopenLock);
    closed = true;
    std::lock_guard<std::mutex> hold(storeLock);
    last.swap(store);
  }
  last.reset();  // flushes the file
  UpdateSettings([](TSettings& s) { s = TSettings(); });
}

void ResetSettingsState() {
  {
    std::lock_guard<std::mutex> reopening(reopenLock);
    closed = false;
    std::lock_guard<std::mutex> hold(storeLock);
    store.reset();
  }
  UpdateSettings([](TSettings& s) { s = TSettings(); });
  PublishLang(TLang());
}

SettingsFileOutcome LoadSettings() {
  SettingsFileOutcome outcome;
  if (!EnsureStore(outcome)) return outcome;
  TSettings s;
  {
    std::lock_guard<std::mutex> hold(storeLock);
    if (!store) return outcome;  // closed meanwhile
    for (const SettingKey& key : SettingKeys) ReadKey(*store, key, s);
  }
  if (s.Timer.Action < 1 || s.Timer.Action > 20) s.Timer.Action = 4;
  s.Timer.ActionInTimeOn = false;
  s.Timer.ActionAfterTimeOn = false;
  UpdateSettings([&s](TSettings& inForce) { inForce = s; });
  loads.fetch_add(1);
  LoadLanguage(ProgramFolder() + "Lang\\" + s.Lang);
  return outcome;
}

SettingsFileOutcome SaveSettings() {
  SettingsFileOutcome outcome;
  if (!EnsureStore(outcome)) return outcome;
  // Keys in SaveOrder, so a file written afresh lists them as it always has.
  static const auto order = [] {
    std::array<const SettingKey*, SavedSettingCount> sorted{};
    for (const SettingKey& key : SettingKeys)
      if (key.SaveOrder > 0) sorted[key.SaveOrder - 1] = &key;
    return sorted;
  }();
  TSettings s = *CurrentSettings();
  std::lock_guard<std::mutex> hold(storeLock);
  if (!store) return outcome;
  for (const SettingKey* key : order) WriteKey(*store, *key, s);
  return outcome;
}

uint32_t SettingsLoadCount() { return loads.load(); }

uint32_t SettingsStoresMade() { return storesMade.load(); }
