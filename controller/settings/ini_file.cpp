/*
 * Provides typed reads and writes over an INI backend chosen once, at construction. Every read
 * goes through ReadString, and integers and booleans are parsed from its text, each falling back
 * to its own default. WriteInteger and WriteBool flush at once; WriteString waits for UpdateFile
 * or the destructor.
 */
#include "settings/ini_file.h"

#include "settings/ini_backends.h"
#include "base/text.h"
#include "settings/settings.h"

std::unique_ptr<IniBackend> MakeIniBackend(IniBackendKind kind, const std::string& fileName) {
#ifdef _WIN32
  // On Windows, both Platform and Profile select the system profile functions; only Portable
  // selects the program's own reader.
  if (kind != IniBackendKind::Portable) return MakeProfileIniBackend(fileName);
#else
  (void)kind;  // no profile functions here: the portable backend is the platform's
#endif
  return MakePortableIniBackend(fileName);
}

IniFile::IniFile(const std::string& fileName, IniBackendKind kind)
    : FileName(fileName), backend_(MakeIniBackend(kind, fileName)) {}

// Flushing here means WriteString values reach disk no later than when the store goes away.
IniFile::~IniFile() { UpdateFile(); }

std::string IniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) {
  return backend_->Read(section, key, def);
}

int32_t IniFile::ReadInteger(const std::string& section, const std::string& key, int32_t def) {
  bool whole = false;
  // def is returned unless TextToIntLoose marks the whole text as a number, which covers a missing
  // key and a text like "12ab".
  int32_t value = TextToIntLoose(ReadString(section, key, ""), &whole);
  return whole ? value : def;
}

bool IniFile::ReadBool(const std::string& section, const std::string& key, bool def) {
  std::string text = ReadString(section, key, "");
  // Only the exact spellings True and False count; "true" or "1" gives def.
  if (text == "True") return true;
  if (text == "False") return false;
  return def;
}

void IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  backend_->Write(section, key, value);
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, int32_t value) {
  backend_->Write(section, key, IntToText(value));
  UpdateFile();
}

void IniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
  backend_->Write(section, key, value ? "True" : "False");
  UpdateFile();
}

void IniFile::UpdateFile() { backend_->Flush(); }
