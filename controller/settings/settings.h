// The settings record and the language record, their loading and saving.
//
// Threads: workers, dialogs and the main thread read both records while any of them may load
// or change them. Both are shared as immutable snapshots: a reader takes the record in force
// (CurrentSettings(), CurrentLang()) and may keep it as long as it likes; a writer publishes a
// new record (UpdateSettings, LoadSettings, LoadLanguage). A published record never changes.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "settings/language_texts.h"
#include "settings/settings_record.h"

using SettingsSnapshot = std::shared_ptr<const TSettings>;
using LangSnapshot = std::shared_ptr<const TLang>;

// Never null: a zero record before the settings are loaded, the built-in texts before a
// language file is read.
SettingsSnapshot CurrentSettings();
LangSnapshot CurrentLang();
// Copies the record in force, applies `change` and publishes the result. Writers are
// serialised, so two changes made at once both survive.
void UpdateSettings(const std::function<void(TSettings&)>& change);
void PublishLang(const TLang& lang);

// The program folder, ending with its separator; every file is found from it.
const std::string& ProgramFolder();
void SetProgramFolder(const std::string& folder);
std::string SettingsFilePath();  // ProgramFolder() + "Quorlin.ini"

// What came of making sure the settings file exists. The store works all the same when the
// file cannot be created: it reads defaults and its writes are lost.
enum class SettingsFileOutcome { Ready, Declined, CannotCreate };

// The store on the settings file. Opening generates the file from the template when it is
// missing. Closing (shutdown, after the last save) flushes and frees the store and resets the
// settings record to zero; from then on LoadSettings and SaveSettings do nothing, so nothing
// that runs late can write an empty record over the user's file.
SettingsFileOutcome OpenSettingsStore();
void CloseSettingsStore();
// Back to the program's first state: no store, not closed, a zero record, built-in texts.
void ResetSettingsState();

// Both reopen the store when the file has vanished, generating it again (once, however many
// threads find it missing at the same time); CannotCreate goes to the thread that tried.
SettingsFileOutcome LoadSettings();
SettingsFileOutcome SaveSettings();
void LoadLanguage(const std::string& path);

// Counts the completed LoadSettings calls. The status watcher remembers the count it saw and
// treats a change as "the settings were reloaded": it then sets the tray icon afresh.
uint32_t SettingsLoadCount();
// How many times the store has been made: at the first load or save, and again for each time
// the file was found missing.
uint32_t SettingsStoresMade();
