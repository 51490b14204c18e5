// What the web remote's pages and commands ask of the player: a narrow view over the player
// link, so that routing and pages can be tested against a double.
#pragma once
#include <cstdint>
#include <string>

class PlayerView {
 public:
  virtual ~PlayerView() = default;
  virtual int32_t Status() = 0;  // 1 playing, 3 paused, PlayerNotRunning, other stopped
  virtual std::string VersionText() = 0;
  virtual int32_t ListLength() = 0;
  virtual int32_t ListPos() = 0;  // zero-based; 0 without a player
  virtual int32_t IsRepeatOn() = 0;
  virtual int32_t IsShuffleOn() = 0;
  virtual int32_t VolumePercent() = 0;
  virtual std::string TitleAt(int32_t index) = 0;  // entry `index` (zero-based); empty without a player
  // Has the player write its playlist file, waits for it, and reads it, at most its first
  // kPlaylistFileLimit bytes (pages.h). False when the file cannot be opened for reading; a
  // read that fails midway gives nothing.
  virtual bool ReadPlaylistFile(std::string& content) = 0;
  // Runs action `number` (1..22) of the catalogue.
  virtual void RunAction(int number) = 0;
  // Selects track `n` (one-based, passed as given), stops and plays.
  virtual void PlayTrackNumber(int32_t n) = 0;
};

// The view over the program's player link, action catalogue and playlist file.
class LinkPlayerView : public PlayerView {
 public:
  int32_t Status() override;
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
};
