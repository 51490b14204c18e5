// IniFile: the store for INI-format files (the settings file and the language files).
// Typed reads with defaults over a backend: the system's profile functions in the Windows
// build, the portable reader/writer elsewhere. Both follow the same file-format rules.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

class IniBackend {
 public:
  virtual ~IniBackend() = default;
  // Value of Section/Key (names compared regardless of case, outer blanks trimmed, one pair of
  // matching quotes stripped, at most 2047 characters), or `fallback` when the key or file is missing.
  virtual std::string Read(const std::string& section, const std::string& key,
                           const std::string& fallback) = 0;
  // Replaces the key's value, or adds the key at the end of its section / the section at the
  // end of the file / creates the file. Every other line stays as it was.
  virtual void Write(const std::string& section, const std::string& key, const std::string& value) = 0;
  // Makes sure everything written so far is on disk.
  virtual void Flush() = 0;
};

enum class IniBackendKind { Platform, Portable, Profile /* Windows build only */ };
std::unique_ptr<IniBackend> MakeIniBackend(IniBackendKind kind, const std::string& fileName);

class IniFile {
 public:
  // A missing file reads as defaults; the first write creates it.
  explicit IniFile(const std::string& fileName, IniBackendKind kind = IniBackendKind::Platform);
  ~IniFile();  // flushes
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  std::string ReadString(const std::string& section, const std::string& key, const std::string& def);
  int32_t ReadInteger(const std::string& section, const std::string& key, int32_t def);
  bool ReadBool(const std::string& section, const std::string& key, bool def);
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, int32_t value);  // then UpdateFile
  void WriteBool(const std::string& section, const std::string& key, bool value);        // then UpdateFile
  void UpdateFile();

  const std::string FileName;

 private:
  std::unique_ptr<IniBackend> backend_;
};
