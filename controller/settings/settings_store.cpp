// The settings store: the records in force, and their loading and saving through the file.
#include <array>
#include <chrono>
#include <thread>
#include <utility>

#include "base/text.h"
#include "platform/files.h"
#include "settings/default_ini.h"
#include "settings/ini_file.h"
#include "settings/language.h"
#include "settings/settings.h"
#include "settings/settings_keys.h"

namespace {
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

// A key written only when chosen is left out while it holds its default and the file lacks it.
bool LeftOut(IniFile& ini, const SettingKey& key, TSettings& s) {
  if (!key.WrittenWhenChosen || key.Type != SettingKey::Kind::Text || *key.Text(s) != key.Default) return false;
  static const std::string absent = "\x01" "absent" "\x01";
  return ini.ReadString(key.Section, key.Key, absent) == absent;
}

void WriteKey(IniFile& ini, const SettingKey& key, TSettings& s) {
  if (LeftOut(ini, key, s)) return;
  switch (key.Type) {
    case SettingKey::Kind::Text: ini.WriteString(key.Section, key.Key, *key.Text(s)); break;
    case SettingKey::Kind::Integer: ini.WriteInteger(key.Section, key.Key, *key.Integer(s)); break;
    case SettingKey::Kind::Flag: ini.WriteBool(key.Section, key.Key, *key.Flag(s)); break;
  }
}
}  // namespace

SettingsStore::SettingsStore(std::string programFolder)
    : programFolder_(std::move(programFolder)),
      settings_(std::make_shared<const TSettings>()),
      lang_(std::make_shared<const TLang>()) {}

SettingsStore::~SettingsStore() = default;

SettingsSnapshot SettingsStore::Current() const {
  std::lock_guard<std::mutex> hold(snapshotLock_);
  return settings_;
}

LangSnapshot SettingsStore::Lang() const {
  std::lock_guard<std::mutex> hold(snapshotLock_);
  return lang_;
}

void SettingsStore::Update(const std::function<void(TSettings&)>& change) {
  std::lock_guard<std::mutex> writing(writerLock_);
  auto next = std::make_shared<TSettings>(*Current());
  change(*next);
  std::lock_guard<std::mutex> hold(snapshotLock_);
  settings_ = std::move(next);
}

void SettingsStore::PublishLang(const TLang& lang) {
  auto next = std::make_shared<const TLang>(lang);
  std::lock_guard<std::mutex> hold(snapshotLock_);
  lang_ = std::move(next);
}

// Makes sure a store is open on the settings file, writing the default file first and opening
// a new store when the file has vanished. Creation runs outside fileLock_, so the other users of
// the store do not wait on the disk. A second thread that finds the file missing meanwhile waits
// on reopenLock_ and then finds the file the first one generated. False once the store has been
// closed; `outcome` tells whether a missing file could be generated.
bool SettingsStore::EnsureFileStore(SettingsFileOutcome& outcome) {
  outcome = SettingsFileOutcome::Ready;
  std::lock_guard<std::mutex> reopening(reopenLock_);
  if (closed_) return false;
  const std::string path = FilePath();
  {
    std::lock_guard<std::mutex> hold(fileLock_);
    if (file_ && !IsMissingFile(path)) return true;
  }
  // Only a file that is not there is generated: one that another program holds for a moment
  // keeps the user's settings. A failed generation is for the caller to tell; the store works
  // all the same.
  if (IsMissingFile(path)) outcome = GenerateIniFile(path);
  auto fresh = std::make_unique<IniFile>(path);
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  storesMade_.fetch_add(1);
  std::lock_guard<std::mutex> hold(fileLock_);
  file_.swap(fresh);
  return true;
}  // the replaced store is released here, after fileLock_

SettingsFileOutcome SettingsStore::Open() {
  {
    std::lock_guard<std::mutex> reopening(reopenLock_);
    closed_ = false;
  }
  SettingsFileOutcome outcome;
  EnsureFileStore(outcome);
  return outcome;
}

void SettingsStore::Close() {
  std::unique_ptr<IniFile> last;
  {
    std::lock_guard<std::mutex> reopening(reopenLock_);
    closed_ = true;
    std::lock_guard<std::mutex> hold(fileLock_);
    last.swap(file_);
  }
  last.reset();  // flushes the file
  Update([](TSettings& s) { s = TSettings(); });
}

SettingsFileOutcome SettingsStore::Load() {
  SettingsFileOutcome outcome;
  if (!EnsureFileStore(outcome)) return outcome;
  TSettings s;
  {
    std::lock_guard<std::mutex> hold(fileLock_);
    if (!file_) return outcome;  // closed meanwhile
    for (const SettingKey& key : SettingKeys) ReadKey(*file_, key, s);
  }
  if (s.Timer.Action < 1 || s.Timer.Action > 20) s.Timer.Action = 4;
  s.Timer.ActionInTimeOn = false;
  s.Timer.ActionAfterTimeOn = false;
  Update([&s](TSettings& inForce) { inForce = s; });
  loads_.fetch_add(1);
  LoadLanguage(programFolder_ + "Lang\\" + s.Lang);
  return outcome;
}

SettingsFileOutcome SettingsStore::Save() {
  SettingsFileOutcome outcome;
  if (!EnsureFileStore(outcome)) return outcome;
  // Keys in SaveOrder, so a file written afresh lists them as it always has.
  static const auto order = [] {
    std::array<const SettingKey*, SavedSettingCount> sorted{};
    for (const SettingKey& key : SettingKeys)
      if (key.SaveOrder > 0) sorted[key.SaveOrder - 1] = &key;
    return sorted;
  }();
  TSettings s = *Current();
  std::lock_guard<std::mutex> hold(fileLock_);
  if (!file_) return outcome;
  for (const SettingKey* key : order) WriteKey(*file_, *key, s);
  return outcome;
}

void SettingsStore::LoadLanguage(const std::string& path) { PublishLang(ReadLanguageFile(path)); }
