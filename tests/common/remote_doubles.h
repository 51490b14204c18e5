// Doubles for the web remote's seams: the addresses of a connection, and a player view that
// answers set values and records what it was asked to do.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "remote/ansi_text.h"
#include "remote/connection.h"
#include "remote/player_view.h"
#include "remote/remote_ctrl.h"
#include "remote/session_table.h"
#include "base/base64.h"
#include "settings/settings.h"

namespace remote_test {

// The addresses the tests' requests come on: the pages' links name the local one.
inline Connection TestConnection() { return Connection{"192.168.1.5", "192.168.1.20"}; }

class PlayerViewDouble : public PlayerView {
 public:
  PlayerState state = PlayerState::Playing;
  std::string version = "2.091";
  int32_t length = 3;
  int32_t position = 0;
  int32_t repeat = 0, shuffle = 0;
  int32_t volume = 78;
  std::string title = "Artist - Song";
  bool playlistReadable = true;
  std::string playlist;
  std::vector<std::string> done;  // "action 5", "track 12"
  int positionAsked = 0;
  int statusAsked = 0;
  std::vector<int32_t> titlesAsked;
  int32_t playedMs = 42000;
  int32_t trackSeconds = 185;
  int volumeStep = 3;  // percent per volume step
  bool macroFile = true;
  bool timersStart = true;
  TimerState timers{false, false, 1, "00:00", 4};

  PlayerState State() override {
    ++statusAsked;
    return state;
  }
  std::string VersionText() override { return version; }
  int32_t ListLength() override { return length; }
  int32_t ListPos() override {
    ++positionAsked;
    return position;
  }
  int32_t IsRepeatOn() override { return repeat; }
  int32_t IsShuffleOn() override { return shuffle; }
  int32_t VolumePercent() override { return volume; }
  std::string TitleAt(int32_t index) override {
    titlesAsked.push_back(index);
    return title;
  }
  bool ReadPlaylistFile(std::string& content) override {
    content = playlistReadable ? playlist : "";
    return playlistReadable;
  }
  void RunAction(int number) override { done.push_back("action " + std::to_string(number)); }
  void PlayTrackNumber(int32_t n) override { done.push_back("track " + std::to_string(n)); }
  int32_t PlayedMs() override { return state == PlayerState::NotRunning ? -1 : playedMs; }
  int32_t TrackSeconds() override { return state == PlayerState::NotRunning ? -1 : trackSeconds; }
  // Moves the volume by one step within 0..100, as the player does with its byte.
  bool StepVolume(bool up) override {
    if (state == PlayerState::NotRunning) return false;
    volume = up ? std::min(100, volume + volumeStep) : std::max(0, volume - volumeStep);
    done.push_back(up ? "volume up" : "volume down");
    return true;
  }
  bool StepSeek(bool forward) override {
    if (state == PlayerState::NotRunning) return false;
    done.push_back(forward ? "seek +5" : "seek -5");
    return true;
  }
  bool MacroFileFound() override { return macroFile; }
  TimerState Timers() override { return timers; }
  bool ArmCountdown(int32_t minutes, int32_t action) override {
    done.push_back("countdown " + std::to_string(minutes) + " action " + std::to_string(action));
    if (!timersStart) return false;
    timers.countdownArmed = true;
    timers.minutes = minutes;
    timers.action = action;
    return true;
  }
  bool ArmClock(const std::string& time, int32_t action) override {
    done.push_back("clock " + time + " action " + std::to_string(action));
    if (!timersStart) return false;
    timers.clockArmed = true;
    timers.time = time;
    timers.action = action;
    return true;
  }
  void Disarm(bool clock) override {
    done.push_back(clock ? "disarm clock" : "disarm countdown");
    (clock ? timers.clockArmed : timers.countdownArmed) = false;
  }
};

// The fuzzers' settings: user "u", password "p", logins of one minute; the phone page and its
// API on, or off (then their paths are unknown ones, as before they existed).
inline const SettingsStore& FuzzedRemoteSettings(bool phonePage) {
  static SettingsStore on(""), off("");
  static const bool configured = [] {
    for (SettingsStore* store : {&on, &off})
      store->Update([store](TSettings& s) {
        s.RemoteControl.UserName = "u";
        s.RemoteControl.Password = Base64Encode("p");
        s.RemoteControl.TimeOut = 1;
        s.RemoteControl.PhonePage = store == &on;
      });
    return true;
  }();
  static_cast<void>(configured);
  return phonePage ? on : off;
}

// The routes' parts over the doubles, wired as the server wires them: a player view, settings
// that are never loaded or saved (the routes only read them), the login and session tables
// (with tokens from counting bytes, so that a test knows them), a clock the test sets.
struct RemoteRig {
  PlayerViewDouble player;
  SettingsStore settings{""};
  LoginTable logins;
  SessionTable sessions{[](unsigned char* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<unsigned char>(i);
    return true;
  }};
  uint32_t clock = 1000;
  const std::vector<RemoteCommand> commands = CatalogueCommands();
  RemoteContext context{player,   settings, logins, sessions, [this] { return clock; },
                        [] { return std::string("studio"); }, "8080", commands, Cp1251ToUtf8};
};

}  // namespace remote_test
