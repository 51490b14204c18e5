// The settings file's keys: one table, in the order the store reads them, that drives both
// loading and saving. Each row names its section, key, default and the field it fills.
#pragma once
#include <cstdint>
#include <string>

#include "settings/settings_record.h"

struct SettingKey {
  enum class Kind { Text, Integer, Flag };
  const char* Section;
  const char* Key;
  Kind Type;
  const char* Default;  // as the file would hold it: "True", "11111", "Guest"
  // 1-based position among the store's saving writes; 0 for the keys that are only ever read.
  int SaveOrder;
  std::string* (*Text)(TSettings&);
  int32_t* (*Integer)(TSettings&);
  bool* (*Flag)(TSettings&);
  // Keys added to a file format older than them: written only once they differ from their
  // default or the file holds them, so a file whose user never chose them keeps its bytes.
  bool WrittenWhenChosen = false;
};

constexpr int SettingKeyCount = 34;
constexpr int SavedSettingCount = 30;
extern const SettingKey SettingKeys[SettingKeyCount];
