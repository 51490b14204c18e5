// TMyWinAmpClass: every operation on the player. Each one locates the player's window afresh
// by its class name (setting WinampHdr), sends its messages to that one window and returns.
// Safe to call from any thread; a message box shown by an operation blocks only its caller.
#pragma once
#include <atomic>
#include <cstdint>
#include <string>

#include "player/player_port.h"

// What GetStatus answers when no player window exists.
constexpr int32_t PlayerNotRunning = 31337;

// Minutes ":" seconds, each at least two digits ("125:03", "00:59"); a negative count
// (the player knows no length) reads "--:--".
std::string PlayTimeText(int32_t seconds);

class TMyWinAmpClass {
 public:
  // The window the last operation located (0 when it found none); a record only, never reused.
  std::atomic<PlayerWindow> PlayerWnd{0};

  PlayerWindow FindPlayer() const;  // changes nothing, PlayerWnd included
  void NotRunningBox() const;

  // Commands; without a player window each shows NotRunningBox. PlayTrack starts the player
  // instead and plays once its window appears (NotRunningBox when none comes within 10 s);
  // called on the main thread it returns at once and plays later from the message loop.
  void PlayTrack();
  void PrevTrack();
  void PauseTrack();
  void StopTrack();
  void NextTrack();
  void CloseWinamp();
  void RestartWinamp();
  void FadeOutAndStopTrack();
  void StopAfterTrack();
  void ShowWinampTrackInfo();
  void RunPlugin();
  void ToggleShuffle(bool showStatus);
  void ToggleRepeat(bool showStatus);
  void AddToBookMark();
  void PlayCD();
  void RunWinamp(const std::string& folder);
  void ShowHotTrackInfo();
  void VolUp();
  void VolDown();
  void Fwd5Sec();
  void Rew5Sec();

  // Queries; without a player window they answer the fixed value and show nothing.
  int32_t GetStatus();      // 1 playing, 3 paused, other stopped; PlayerNotRunning
  int32_t GetListLength();  // 0
  int32_t GetListPos();     // zero-based; 0
  void SetListPos(int32_t n);  // one-based; sends n - 1
  void SavePlaylist();
  std::string GetVersionText();  // 0x2091 gives "2.091"; empty
  int32_t IsRepeatOn();   // low byte 0 = off; 0
  int32_t IsShuffleOn();  // low byte 0 = off; 0
  int32_t GetVolumePercent();  // 0..100; 0
  // Without a window or with an empty playlist only `info` is emptied. Otherwise title and
  // file name are set (empty when their copy fails) and `info` becomes title, CR LF and the
  // times, unless the player reports neither position nor length.
  void ReadTrackInfo(std::string& title, std::string& fileName, std::string& info);

 private:
  PlayerWindow Locate();
  void Command(uint32_t command, int times = 1);
  int32_t Query(uint32_t code, int32_t argument, int32_t whenNotRunning);
  int StartPlayer(const std::string& folder);
  void PlayOn(PlayerWindow window);
  void ReadTrackInfoOn(PlayerWindow window, std::string& title, std::string& fileName, std::string& info);
  void ShowTrackInfoOn(PlayerWindow window);
};

extern TMyWinAmpClass PlayerLink;
