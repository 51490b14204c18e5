// Test doubles for the player link: a player port that records every message and a desktop
// that records boxes, hot info, starts and pauses; a fixture that makes the program's parts
// over both.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "actions/program_parts.h"
#include "platform/desktop.h"
#include "player/player_port.h"
#include "recording_desktop.h"
#include "settings/settings.h"
#include "settings_test_support.h"

namespace player_test {

constexpr PlayerWindow kWindow = 7;
constexpr const char* kClass = "Winamp v1.x";

// Messages are logged as "cmd 40058 @7" and "query 121 -1 @7".
class PortDouble : public PlayerPort {
 public:
  std::map<std::string, PlayerWindow> windows{{kClass, kWindow}};
  std::map<uint32_t, std::function<int32_t(int32_t)>> answers;  // by query code; default 0
  bool memoryOpens = true;
  std::map<uint32_t, std::string> memory;  // readable regions: start address -> bytes
  std::function<void(uint32_t)> onCommand;

  std::vector<std::string> finds;     // class names looked up
  std::vector<std::string> sent;      // commands and queries in order
  std::vector<std::string> reads;     // "open @7", "copy 4096 8192" (address, size asked)

  void Answer(uint32_t code, int32_t value) {
    answers[code] = [value](int32_t) { return value; };
  }

  PlayerWindow FindPlayerWindow(const std::string& className) override {
    std::lock_guard<std::mutex> hold(lock_);
    finds.push_back(className);
    auto it = windows.find(className);
    return it == windows.end() ? 0 : it->second;
  }
  void SendCommand(PlayerWindow window, uint32_t command) override {
    {
      std::lock_guard<std::mutex> hold(lock_);
      sent.push_back("cmd " + std::to_string(command) + " @" + std::to_string(window));
    }
    if (onCommand) onCommand(command);
  }
  int32_t SendQuery(PlayerWindow window, uint32_t code, int32_t argument) override {
    std::lock_guard<std::mutex> hold(lock_);
    sent.push_back("query " + std::to_string(code) + " " + std::to_string(argument) + " @" +
                   std::to_string(window));
    auto it = answers.find(code);
    return it == answers.end() ? 0 : it->second(argument);
  }
  std::unique_ptr<PlayerMemory> OpenMemory(PlayerWindow window) override {
    std::lock_guard<std::mutex> hold(lock_);
    reads.push_back("open @" + std::to_string(window));
    if (!memoryOpens) return nullptr;
    return std::make_unique<Memory>(*this);
  }

  std::vector<std::string> Commands(uint32_t id) const {
    std::vector<std::string> found;
    std::lock_guard<std::mutex> hold(lock_);
    for (const std::string& s : sent)
      if (s.rfind("cmd " + std::to_string(id) + " ", 0) == 0) found.push_back(s);
    return found;
  }

 private:
  class Memory : public PlayerMemory {
   public:
    explicit Memory(PortDouble& port) : port_(port) {}
    std::size_t Copy(uint32_t address, void* to, std::size_t size) override {
      port_.reads.push_back("copy " + std::to_string(address) + " " + std::to_string(size));
      for (const auto& region : port_.memory) {
        if (address < region.first || address >= region.first + region.second.size()) continue;
        std::size_t offset = address - region.first;
        std::size_t count = std::min(size, region.second.size() - offset);
        std::memcpy(to, region.second.data() + offset, count);
        return count;
      }
      return 0;
    }

   private:
    PortDouble& port_;
  };
  mutable std::mutex lock_;
};

// The program's parts over the doubles in a program folder of their own, and known settings:
// a player window present, every info option off, the built-in language texts.
class PlayerFixture : public ::testing::Test {
 protected:
  settings_test::TempFolder folder;
  PortDouble port;
  RecordingDesktop desktop;
  ProgramParts parts{desktop, port, folder.Path()};
  SettingsStore& settings = parts.settings;
  PlayerLink& link = parts.player;
  ActionContext& actions = parts.actions;

  void SetUp() override {
    settings.Update([](TSettings& s) {
      s = TSettings();
      s.WinampHdr = kClass;
      s.WinAmpPath = "C:\\Program Files\\WinAmp\\";
    });
  }
  // Every thread ends before the doubles it uses go away.
  void TearDown() override { EXPECT_TRUE(parts.StopThreads(10000).empty()); }
  void NoPlayer() { port.windows.clear(); }
  void Set(const std::function<void(TSettings&)>& change) { settings.Update(change); }
};

}  // namespace player_test
