// Everything the substitute player's window works with, in one place.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "journal_win.h"
#include "options.h"
#include "player_model.h"
#include "playlist.h"
#include "plugins_win.h"

namespace tp {

struct App {
  App(const Options& options, const std::vector<Track>& tracks, volatile uint8_t* volumeByte)
      : options(options),
        model(tracks, options.volume, GetTickCount()),
        texts(tracks),
        plugins(journal),
        volumeByte(volumeByte),
        lastTick(GetTickCount()) {}

  Options options;
  PlayerModel model;
  TrackTexts texts;  // what the title and file-name queries point into
  Journal journal;
  PluginHost plugins;
  volatile uint8_t* volumeByte;  // the fixed-address copy of the model's volume
  std::string folder;            // the program's folder, ending with a backslash
  std::string notice;            // the last notable event or problem, shown on the face
  std::string shownTitle;        // the window's caption as last set
  HWND window = nullptr;
  HWND infoWindow = nullptr;
  bool visualisation = false;
  bool restart = false;  // start a fresh copy once this one has closed
  DWORD lastTick;
};

// Menu command identifiers the player answers (WM_COMMAND wParam). Written here apart from
// Quorlin's own copy on purpose: the two sides check each other.
namespace command {
constexpr int kClose = 40001;
constexpr int kRepeat = 40022;
constexpr int kShuffle = 40023;
constexpr int kPrevious = 40044;
constexpr int kPlay = 40045;
constexpr int kPause = 40046;
constexpr int kStop = 40047;
constexpr int kNext = 40048;
constexpr int kVolumeUp = 40058;
constexpr int kVolumeDown = 40059;
constexpr int kBack5s = 40144;
constexpr int kFadeOutAndStop = 40147;
constexpr int kForward5s = 40148;
constexpr int kStopAfterCurrent = 40157;
constexpr int kFileInfo = 40188;
constexpr int kVisualisation = 40192;
constexpr int kAddBookmark = 40321;
constexpr int kPlayAudioCd = 40323;
}  // namespace command

// Query codes (WM_USER lParam).
namespace query {
constexpr LPARAM kVersion = 0;
constexpr LPARAM kStatus = 104;
constexpr LPARAM kOutputTime = 105;
constexpr LPARAM kWritePlaylist = 120;
constexpr LPARAM kSetPosition = 121;
constexpr LPARAM kLength = 124;
constexpr LPARAM kPosition = 125;
constexpr LPARAM kRestart = 135;
constexpr LPARAM kFileName = 211;
constexpr LPARAM kTitle = 212;
constexpr LPARAM kShuffle = 250;
constexpr LPARAM kRepeat = 251;
}  // namespace query

// messages_win.cpp
void SyncClock(App& app);  // lets the simulated time since the last call pass
void RunCommand(App& app, int id);
LRESULT AnswerQuery(App& app, WPARAM argument, LPARAM code);

// face_win.cpp
std::string FormatClock(long long milliseconds);  // "mm:ss", minutes not limited
void PaintFace(const App& app, HDC dc, const RECT& area);
std::string WindowTitle(const App& app);
void ShowFileInfo(App& app);

// player_window_win.cpp
bool CreatePlayerWindow(App& app, HINSTANCE instance);

}  // namespace tp
