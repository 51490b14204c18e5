// The INI backend over the system's profile functions.
#include <windows.h>

#include "settings/ini_backends.h"

namespace {
// Passed as the profile function's default so that a missing key can be told from a present
// one: the system strips trailing blanks from a default, and the store must return its default
// unchanged (".  " for the delimiter).
const char kMissing[] = "\x01\x02missing\x02\x01";

class ProfileIniBackend : public IniBackend {
 public:
  explicit ProfileIniBackend(const std::string& fileName) : fileName_(fileName) {}

  std::string Read(const std::string& section, const std::string& key, const std::string& fallback) override {
    char buffer[2048] = {};
    DWORD count = GetPrivateProfileStringA(section.c_str(), key.c_str(), kMissing, buffer, sizeof buffer,
                                           fileName_.c_str());
    std::string value(buffer, count);
    return value == kMissing ? fallback : value;
  }

  void Write(const std::string& section, const std::string& key, const std::string& value) override {
    WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), fileName_.c_str());
  }

  // Makes the system write its cached copy. Wine returns 0 for this call even when all is well,
  // so the result says nothing.
  void Flush() override { WritePrivateProfileStringA(nullptr, nullptr, nullptr, fileName_.c_str()); }

 private:
  std::string fileName_;
};
}  // namespace

std::unique_ptr<IniBackend> MakeProfileIniBackend(const std::string& fileName) {
  return std::make_unique<ProfileIniBackend>(fileName);
}
