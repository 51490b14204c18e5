// Test support for the settings code: temporary folders, and a desktop that records message boxes.
#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "recording_desktop.h"
#include "settings/settings.h"

namespace settings_test {

#ifdef _WIN32
constexpr char kSep = '\\';
#else
constexpr char kSep = '/';
#endif

// A fresh folder under the system's temporary folder, removed with its contents at the end.
class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> counter{0};
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    dir_ = std::filesystem::temp_directory_path() /
           ("qlset_" + std::to_string(stamp) + "_" + std::to_string(++counter));
    std::filesystem::create_directories(dir_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder as the program writes paths: ending with its separator.
  std::string Path() const { return dir_.string() + kSep; }
  std::string File(const std::string& name) const { return Path() + name; }

  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(dir_ / name, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }
  void MakeFolder(const std::string& name) const { std::filesystem::create_directories(dir_ / name); }

 private:
  std::filesystem::path dir_;
};

// Publishes the language texts in force of `settings` with `change` applied.
inline void ChangeLang(SettingsStore& settings, const std::function<void(TLang&)>& change) {
  TLang lang = *settings.Lang();
  change(lang);
  settings.PublishLang(lang);
}

// Runs a test in a fresh program folder with its own settings store and a recording desktop.
class ProgramFolderTest : public ::testing::Test {
 protected:
  TempFolder folder;
  SettingsStore settings{folder.Path()};
  RecordingDesktop desktop;
};

// The repository's Lang folder, with its separator, as this build's file functions see it.
inline std::string RepoLangFolder() {
  std::string path = QUORLIN_LANG_DIR;
#ifdef _WIN32
  path = "Z:" + path;  // Wine shows the Unix root as drive Z:
  for (char& c : path)
    if (c == '/') c = '\\';
#endif
  if (path.back() != kSep) path += kSep;
  return path;
}

}  // namespace settings_test
