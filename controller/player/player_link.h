// PlayerLink: every operation on the player, and nothing else. Each one locates the
// player's window afresh by its class name (setting WinampHdr), sends its messages to that one
// window and answers what came of it; what the user is shown of that is the caller's choice.
// Safe to call from any thread.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/desktop.h"
#include "player/player_port.h"

class SettingsStore;
class ThreadOwner;

// What the player says it is doing: its own answer, kept as it came. Any answer other than
// playing or paused means stopped (0 is the usual one); the status watcher tells a change
// between two such answers all the same. NotRunning: no player window exists.
enum class PlayerStatus : int32_t { Stopped = 0, Playing = 1, Paused = 3, NotRunning = 31337 };
// NotRunning as a number, for the views that carry the status as the player's answer.
constexpr int32_t PlayerNotRunning = static_cast<int32_t>(PlayerStatus::NotRunning);

// The player's menu commands, each valued as its WM_COMMAND identifier. The substitute player
// writes them down a second time, from the player's side, on purpose: a slip in either copy
// then shows up as a failing test instead of two sides agreeing on it.
enum class PlayerCommand : uint32_t {
  Close = 40001,
  Prev = 40044,
  Play = 40045,
  Pause = 40046,
  Stop = 40047,
  Next = 40048,
  VolumeUp = 40058,    // sent three times per asking
  VolumeDown = 40059,  // sent three times per asking
  Back5Sec = 40144,
  FadeOutStop = 40147,
  Forward5Sec = 40148,
  StopAfterCurrent = 40157,
  FileInfo = 40188,
  Visualisation = 40192,
  Bookmark = 40321,
  AudioCd = 40323,
};

// The player's two on/off switches.
enum class PlayerSwitch { Shuffle, Repeat };

enum class LinkOutcome {
  Done,         // sent; nothing to tell
  NotRunning,   // no player window: nothing was sent
  StartFailed,  // the shell could not start the player; see startCode
  TrackInfo,    // sent, and the current track was read into `info`
  SwitchedOn,   // the switch `which` was off and the toggle sent turns it on
  SwitchedOff,  // the switch `which` was on and the toggle sent turns it off
};

struct LinkResult {
  LinkResult(LinkOutcome outcome = LinkOutcome::Done) : outcome(outcome) {}
  LinkOutcome outcome;
  int startCode = 0;   // StartFailed: the shell's code (32 or below)
  std::string tried;   // StartFailed: the program that was to start (ANSI, as the settings hold it)
  std::string info;    // TrackInfo: the title, CR LF and the times
  PlayerSwitch which = PlayerSwitch::Shuffle;
};

// Minutes ":" seconds, each at least two digits ("125:03", "00:59"); a negative count
// (the player knows no length) reads "--:--".
std::string PlayTimeText(int32_t seconds);

class PlayerLink {
 public:
  // `settings` names the player's window class; `desktop` starts the player and waits;
  // `threads` gives the look-out for a player started from the main thread. All outlive the link.
  PlayerLink(PlayerPort& port, const SettingsStore& settings, Desktop& desktop, ThreadOwner& threads)
      : port_(port), settings_(settings), desktop_(desktop), threads_(threads) {}
  PlayerLink(const PlayerLink&) = delete;
  PlayerLink& operator=(const PlayerLink&) = delete;

  // The window the last operation located (0 when it found none); a record only, never reused.
  std::atomic<PlayerWindow> PlayerWnd{0};

  PlayerWindow FindPlayer() const;  // changes nothing, PlayerWnd included

  // Sends `command` (NotRunning without a window). With `readInfo` the current track is read
  // afterwards: TrackInfo when there is one to tell.
  LinkResult Send(PlayerCommand command, bool readInfo = false);
  // Play, or without a player window start the one in `folder` and play once its window
  // appears; `report` hears the result once: NotRunning when no window comes within 10 s.
  // Called on the main thread it returns at once and the rest happens from the message loop.
  void Play(const std::string& folder, bool readInfo, std::function<void(const LinkResult&)> report);
  // Flips a switch. With `readState` its state is read first (SwitchedOn / SwitchedOff).
  LinkResult Toggle(PlayerSwitch which, bool readState);
  // One volume step of the player's own, where VolumeUp and VolumeDown send three.
  LinkResult StepVolume(bool up);
  LinkResult Restart();
  // Starts the player in `folder` (its path ends in a separator): Done or StartFailed.
  LinkResult Start(const std::string& folder);
  // The current track: TrackInfo, Done when there is nothing to tell, or NotRunning.
  LinkResult ReadHotInfo();

  // Queries; without a player window they answer the fixed value.
  PlayerStatus GetStatus();   // NotRunning
  int32_t GetListLength();    // 0
  int32_t GetListPos();       // zero-based; 0
  void SetListPos(int32_t n);  // one-based; sends n - 1
  void SavePlaylist();
  std::string GetVersionText();  // 0x2091 gives "2.091"; empty
  int32_t IsRepeatOn();   // low byte 0 = off; 0
  int32_t IsShuffleOn();  // low byte 0 = off; 0
  int32_t GetVolumePercent();  // 0..100; 0
  int32_t GetPlayedMs();       // position in the current track in ms, -1 when none; -1
  int32_t GetTrackSeconds();   // length of the current track in s, -1 when unknown; -1
  // Without a window or with an empty playlist only `info` is emptied. Otherwise title and
  // file name are set (empty when their copy fails) and `info` becomes title, CR LF and the
  // times, unless the player reports neither position nor length.
  void ReadTrackInfo(std::string& title, std::string& fileName, std::string& info);
  // The title of playlist entry `index` (zero-based) as the player holds it, at most 8192
  // bytes; empty without a window or when nothing can be read. Copies only as far as the
  // title's end: a page of the web remote asks for it on every visit.
  std::string GetPlaylistTitle(int32_t index);

 private:
  PlayerPort& port_;
  const SettingsStore& settings_;
  Desktop& desktop_;
  ThreadOwner& threads_;

  PlayerWindow Locate();
  int32_t Query(uint32_t code, int32_t argument, int32_t whenNotRunning);
  LinkResult SendTo(PlayerWindow window, PlayerCommand command, bool readInfo);
  LinkResult InfoOn(PlayerWindow window);
  void ReadTrackInfoOn(PlayerWindow window, std::string& title, std::string& fileName, std::string& info);
};

