// The settings store: the settings record and the language record in force, and their loading
// and saving through the settings file of the program folder. The program makes one and hands it
// to every part that reads or changes settings; a test makes its own on a folder of its own.
//
// Threads: workers, dialogs and the main thread read both records while any of them may load
// or change them. Both are shared as immutable snapshots: a reader takes the record in force
// (Current(), Lang()) and may keep it as long as it likes; a writer publishes a new record
// (Update, Load, LoadLanguage). A published record never changes.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "settings/language_texts.h"
#include "settings/settings_record.h"

class IniFile;

using SettingsSnapshot = std::shared_ptr<const TSettings>;
using LangSnapshot = std::shared_ptr<const TLang>;

// What came of making sure the settings file exists. The store works all the same when the
// file cannot be created: it reads defaults and its writes are lost.
enum class SettingsFileOutcome { Ready, Declined, CannotCreate };

class SettingsStore {
 public:
  // `programFolder` ends with its separator; every file is found from it.
  explicit SettingsStore(std::string programFolder);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Never null: a zero record before the settings are loaded, the built-in texts before a
  // language file is read.
  SettingsSnapshot Current() const;
  LangSnapshot Lang() const;
  // Copies the record in force, applies `change` and publishes the result. Writers are
  // serialised, so two changes made at once both survive.
  void Update(const std::function<void(TSettings&)>& change);
  void PublishLang(const TLang& lang);

  const std::string& ProgramFolder() const { return programFolder_; }
  std::string FilePath() const { return programFolder_ + "Quorlin.ini"; }

  // Opening generates the file from the template when it is missing. Closing (shutdown, after
  // the last save) flushes and frees the store on the file and resets the settings record to
  // zero; from then on Load and Save do nothing, so nothing that runs late can write an empty
  // record over the user's file.
  SettingsFileOutcome Open();
  void Close();

  // Both reopen the store when the file has vanished, generating it again (once, however many
  // threads find it missing at the same time); CannotCreate goes to the thread that tried.
  SettingsFileOutcome Load();
  SettingsFileOutcome Save();
  // Reads the language file at `path` over the built-in texts and publishes the result.
  void LoadLanguage(const std::string& path);

  // Counts the completed loads. The status watcher remembers the count it saw and treats a
  // change as "the settings were reloaded": it then sets the tray icon afresh.
  uint32_t LoadCount() const { return loads_.load(); }
  // How many times the store on the file has been made: at the first load or save, and again
  // for each time the file was found missing.
  uint32_t StoresMade() const { return storesMade_.load(); }

 private:
  bool EnsureFileStore(SettingsFileOutcome& outcome);

  const std::string programFolder_;
  mutable std::mutex snapshotLock_;  // guards the two records, never held while anything else runs
  std::mutex writerLock_;            // serialises Update's copy-change-publish
  SettingsSnapshot settings_;
  LangSnapshot lang_;

  std::mutex fileLock_;    // guards `file_` and every read or write through it
  std::mutex reopenLock_;  // one thread at a time (re)creates the store on the file, and so the file
  std::unique_ptr<IniFile> file_;
  bool closed_ = false;  // under reopenLock_
  std::atomic<uint32_t> loads_{0};
  std::atomic<uint32_t> storesMade_{0};
};
