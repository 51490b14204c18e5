// What the web remote's pages and commands ask of the player: a narrow view over the player
// link, so that routing and pages can be tested against a double.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "actions/action_context.h"

// The player's state as the pages tell it.
enum class PlayerState { Stopped, Playing, Paused, NotRunning };

// Bounds of the playlist page, whatever the playlist file holds: the view reads at most
// kPlaylistFileLimit bytes of it, and the page lists at most kPlaylistEntryLimit entries and
// about kPlaylistPageLimit bytes of them, each title cut at kPlaylistTitleLimit bytes.
constexpr std::size_t kPlaylistFileLimit = 16u << 20;
constexpr int64_t kPlaylistEntryLimit = 50000;
constexpr std::size_t kPlaylistPageLimit = 16u << 20;
constexpr std::size_t kPlaylistTitleLimit = 1024;

// The two timers as the API shows them. Both run the one timer action.
struct TimerState {
  bool countdownArmed = false;
  bool clockArmed = false;
  int32_t minutes = 0;  // the countdown's length, as last armed
  std::string time;     // the clock timer's "HH:MM"
  int32_t action = 0;   // the timer action, 1..20 (20 = the macro file)
};

// A command the status page links to: its number for "/?c=" and the link's label.
struct RemoteCommand {
  int number;
  std::string label;
};

class PlayerView {
 public:
  virtual ~PlayerView() = default;
  virtual PlayerState State() = 0;
  virtual std::string VersionText() = 0;
  virtual int32_t ListLength() = 0;
  virtual int32_t ListPos() = 0;  // zero-based; 0 without a player
  virtual int32_t IsRepeatOn() = 0;
  virtual int32_t IsShuffleOn() = 0;
  virtual int32_t VolumePercent() = 0;
  virtual std::string TitleAt(int32_t index) = 0;  // entry `index` (zero-based); empty without a player
  // Has the player write its playlist file, waits for it, and reads it, at most its first
  // kPlaylistFileLimit bytes. False when the file cannot be opened for reading; a read that
  // fails midway gives nothing.
  virtual bool ReadPlaylistFile(std::string& content) = 0;
  // Runs action `number` (1..22) of the catalogue.
  virtual void RunAction(int number) = 0;
  // Selects track `n` (one-based, passed as given), stops and plays.
  virtual void PlayTrackNumber(int32_t n) = 0;

  // What the JSON API asks besides.
  virtual int32_t PlayedMs() = 0;      // position in the current track; -1 when none or no player
  virtual int32_t TrackSeconds() = 0;  // the current track's length; -1 when unknown or no player
  // One volume step, or five seconds, of the player's own; false without a player.
  virtual bool StepVolume(bool up) = 0;
  virtual bool StepSeek(bool forward) = 0;
  virtual bool MacroFileFound() = 0;
  virtual TimerState Timers() = 0;
  // False when the timer could not be started.
  virtual bool ArmCountdown(int32_t minutes, int32_t action) = 0;
  virtual bool ArmClock(const std::string& time, int32_t action) = 0;
  virtual void Disarm(bool clock) = 0;
};

class Workers;

// The view over the program's player link, action catalogue and playlist file.
class LinkPlayerView : public PlayerView {
 public:
  // The actions run with `actions`, the timers on `workers`; both outlive the view.
  LinkPlayerView(ActionContext& actions, Workers& workers) : actions_(actions), workers_(workers) {}
  PlayerState State() override;
  std::string VersionText() override;
  int32_t ListLength() override;
  int32_t ListPos() override;
  int32_t IsRepeatOn() override;
  int32_t IsShuffleOn() override;
  int32_t VolumePercent() override;
  std::string TitleAt(int32_t index) override;
  bool ReadPlaylistFile(std::string& content) override;
  void RunAction(int number) override;
  void PlayTrackNumber(int32_t n) override;
  int32_t PlayedMs() override;
  int32_t TrackSeconds() override;
  bool StepVolume(bool up) override;
  bool StepSeek(bool forward) override;
  bool MacroFileFound() override;
  TimerState Timers() override;
  bool ArmCountdown(int32_t minutes, int32_t action) override;
  bool ArmClock(const std::string& time, int32_t action) override;
  void Disarm(bool clock) override;

 private:
  ActionContext& actions_;
  Workers& workers_;
};

// The catalogue's actions in order, as the status page links to them.
std::vector<RemoteCommand> CatalogueCommands();
