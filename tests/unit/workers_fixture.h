// A program folder with its settings file, a player double and a desktop whose clock the test
// sets: what the timers, the watcher and the auto-save work on.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "actions/workers.h"
#include "player_doubles.h"
#include "settings/settings.h"
#include "settings_test_support.h"

namespace workers_test {

// A value only a save of the settings puts into the file: memory holds it, the file another.
constexpr int32_t kSavedCycle = 4321;

class WorkersFixture : public player_test::PlayerFixture {
 protected:
  void SetUp() override {
    settings.Open();  // writes the template file
    settings.Load();
    player_test::PlayerFixture::SetUp();  // a known record
    Set([](TSettings& s) { s.Font.Cycle = kSavedCycle; });
  }
  void TearDown() override {
    // Every worker ends before the doubles it uses go away.
    EXPECT_TRUE(parts.StopThreads(10000).empty());
    player_test::PlayerFixture::TearDown();
  }

  bool SettingsSaved() { return Ini("Font", "Cycle") == std::to_string(kSavedCycle); }
  // A value of the settings file as it is on disk.
  std::string Ini(const std::string& section, const std::string& key) {
    std::string text = folder.Read("Quorlin.ini"), wanted = "[" + section + "]";
    size_t at = text.find(wanted);
    if (at == std::string::npos) return "";
    at = text.find("\n" + key + "=", at);
    if (at == std::string::npos) return "";
    at += key.size() + 2;
    return text.substr(at, text.find_first_of("\r\n", at) - at);
  }
  void SetIni(const std::string& section, const std::string& key, const std::string& value) {
    std::string text = folder.Read("Quorlin.ini");
    std::string line = key + "=" + Ini(section, key);
    size_t at = text.find("\n" + line, text.find("[" + section + "]"));
    ASSERT_NE(std::string::npos, at) << section << "/" << key;
    text.replace(at + 1, line.size(), key + "=" + value);
    folder.Write("Quorlin.ini", text);
  }

  // Waits for `condition`, checking every few milliseconds, at most `ms`.
  static bool Eventually(const std::function<bool()>& condition, int ms = 10000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }
};

}  // namespace workers_test
