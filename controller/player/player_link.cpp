#include "player/player_link.h"

#include <vector>

#include "platform/desktop.h"
#include "player/start_errors.h"
#include "settings/proc.h"
#include "settings/settings.h"

TMyWinAmpClass PlayerLink;

namespace {

// Menu commands (WM_COMMAND identifiers) and queries (WM_USER codes) of the player. The
// substitute player writes them down a second time, from the player's side, on purpose: a
// slip in either copy then shows up as a failing test instead of two sides agreeing on it.
namespace cmd {
constexpr uint32_t Close = 40001;
constexpr uint32_t Repeat = 40022;
constexpr uint32_t Shuffle = 40023;
constexpr uint32_t Prev = 40044;
constexpr uint32_t Play = 40045;
constexpr uint32_t Pause = 40046;
constexpr uint32_t Stop = 40047;
constexpr uint32_t Next = 40048;
constexpr uint32_t VolumeUp = 40058;
constexpr uint32_t VolumeDown = 40059;
constexpr uint32_t Back5Sec = 40144;
constexpr uint32_t FadeOutStop = 40147;
constexpr uint32_t Forward5Sec = 40148;
constexpr uint32_t StopAfterCurrent = 40157;
constexpr uint32_t FileInfo = 40188;
constexpr uint32_t Visualisation = 40192;
constexpr uint32_t Bookmark = 40321;
constexpr uint32_t AudioCd = 40323;
}  // namespace cmd

namespace ipc {
constexpr uint32_t GetVersion = 0;
constexpr uint32_t IsPlaying = 104;
constexpr uint32_t GetOutputTime = 105;
constexpr uint32_t WritePlaylist = 120;
constexpr uint32_t SetPlaylistPos = 121;
constexpr uint32_t GetListLength = 124;
constexpr uint32_t GetListPos = 125;
constexpr uint32_t Restart = 135;
constexpr uint32_t GetPlaylistFile = 211;
constexpr uint32_t GetPlaylistTitle = 212;
constexpr uint32_t GetShuffle = 250;
constexpr uint32_t GetRepeat = 251;
}  // namespace ipc

constexpr uint32_t VolumeAddress = 0x449E60;
constexpr std::size_t TextBufferSize = 8192;
// After starting the player for PlayTrack: poll for its window this often, this many times.
constexpr unsigned NewPlayerPollMs = 100;
constexpr int NewPlayerPolls = 100;

std::string ErrorCaption() { return CurrentLang()->Other.Error; }

// The title after Previous and Next is shown only when the watcher does not show it anyway.
bool ShowsPrevNextInfo() {
  SettingsSnapshot settings = CurrentSettings();
  return settings->ShowPrevNextTrackInfo && !settings->ShowInfoOnPlay;
}

// The display itself drops shows while the macro file runs.
void ShowHotInfo(const std::string& text, int lines) { TheDesktop().DisplayHotInfo(text, lines); }

std::string TwoDigits(int32_t n) {
  std::string text = std::to_string(n);
  return text.size() < 2 ? "0" + text : text;
}

// The text at `address`: the bytes before the first zero among those copied, at most the
// buffer's size. A copy that reads nothing gives an empty text.
std::string CopyText(PlayerMemory* memory, uint32_t address, std::vector<char>& buffer) {
  if (!memory) return std::string();
  std::size_t copied = memory->Copy(address, buffer.data(), buffer.size());
  if (copied > buffer.size()) copied = buffer.size();
  std::size_t length = 0;
  while (length < copied && buffer[length] != '\0') ++length;
  return std::string(buffer.data(), length);
}

}  // namespace

std::string PlayTimeText(int32_t seconds) {
  if (seconds < 0) return "--:--";
  return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

PlayerWindow TMyWinAmpClass::FindPlayer() const {
  std::string className = CurrentSettings()->WinampHdr;
  return ThePlayerPort().FindPlayerWindow(className);
}

void TMyWinAmpClass::NotRunningBox() const {
  std::string text = CurrentLang()->Errors.NotFindHandle;
  TheDesktop().ShowMessageBox(text, ErrorCaption(), mb::kIconWarning);
}

PlayerWindow TMyWinAmpClass::Locate() {
  PlayerWindow window = FindPlayer();
  PlayerWnd = window;
  return window;
}

void TMyWinAmpClass::Command(uint32_t command, int times) {
  PlayerWindow window = Locate();
  if (!window) {
    NotRunningBox();
    return;
  }
  for (int i = 0; i < times; ++i) ThePlayerPort().SendCommand(window, command);
}

int32_t TMyWinAmpClass::Query(uint32_t code, int32_t argument, int32_t whenNotRunning) {
  PlayerWindow window = Locate();
  if (!window) return whenNotRunning;
  return ThePlayerPort().SendQuery(window, code, argument);
}

void TMyWinAmpClass::PlayTrack() {
  if (PlayerWindow window = Locate()) return PlayOn(window);
  if (StartPlayer(CurrentSettings()->WinAmpPath) <= 32) return;  // a failure with a text was shown
  // The shell returns before the new player has made its window: look for it for a while
  // rather than starting the player again and again. On the main thread this does not block.
  TheDesktop().PollThen(NewPlayerPollMs, NewPlayerPolls, [this] { return FindPlayer() != 0; },
                        [this](bool) {
                          if (PlayerWindow window = Locate())
                            PlayOn(window);
                          else
                            NotRunningBox();
                        });
}

void TMyWinAmpClass::PlayOn(PlayerWindow window) {
  ThePlayerPort().SendCommand(window, cmd::Play);
  if (CurrentSettings()->ShowInfoOnPlay) ShowTrackInfoOn(window);
}

void TMyWinAmpClass::PrevTrack() {
  PlayerWindow window = Locate();
  if (!window) return NotRunningBox();
  ThePlayerPort().SendCommand(window, cmd::Prev);
  if (ShowsPrevNextInfo()) ShowTrackInfoOn(window);
}

void TMyWinAmpClass::NextTrack() {
  PlayerWindow window = Locate();
  if (!window) return NotRunningBox();
  ThePlayerPort().SendCommand(window, cmd::Next);
  if (ShowsPrevNextInfo()) ShowTrackInfoOn(window);
}

void TMyWinAmpClass::PauseTrack() { Command(cmd::Pause); }
void TMyWinAmpClass::StopTrack() { Command(cmd::Stop); }
void TMyWinAmpClass::CloseWinamp() { Command(cmd::Close); }
void TMyWinAmpClass::FadeOutAndStopTrack() { Command(cmd::FadeOutStop); }
void TMyWinAmpClass::StopAfterTrack() { Command(cmd::StopAfterCurrent); }
void TMyWinAmpClass::ShowWinampTrackInfo() { Command(cmd::FileInfo); }
void TMyWinAmpClass::RunPlugin() { Command(cmd::Visualisation); }
void TMyWinAmpClass::AddToBookMark() { Command(cmd::Bookmark); }
void TMyWinAmpClass::PlayCD() { Command(cmd::AudioCd); }
void TMyWinAmpClass::VolUp() { Command(cmd::VolumeUp, 3); }
void TMyWinAmpClass::VolDown() { Command(cmd::VolumeDown, 3); }
void TMyWinAmpClass::Fwd5Sec() { Command(cmd::Forward5Sec); }
void TMyWinAmpClass::Rew5Sec() { Command(cmd::Back5Sec); }

void TMyWinAmpClass::RestartWinamp() {
  PlayerWindow window = Locate();
  if (!window) return NotRunningBox();
  ThePlayerPort().SendQuery(window, ipc::Restart, 0);
}

// The status text names the state that the toggle sent right after it will set.
void TMyWinAmpClass::ToggleShuffle(bool showStatus) {
  PlayerWindow window = Locate();
  if (!window) return NotRunningBox();
  if (showStatus) {
    bool on = (ThePlayerPort().SendQuery(window, ipc::GetShuffle, 0) & 0xFF) != 0;
    ShowHotInfo(on ? "Shuffle OFF" : "Shuffle ON", 1);
  }
  ThePlayerPort().SendCommand(window, cmd::Shuffle);
}

void TMyWinAmpClass::ToggleRepeat(bool showStatus) {
  PlayerWindow window = Locate();
  if (!window) return NotRunningBox();
  if (showStatus) {
    bool on = (ThePlayerPort().SendQuery(window, ipc::GetRepeat, 0) & 0xFF) != 0;
    ShowHotInfo(on ? "Repeat OFF" : "Repeat ON", 1);
  }
  ThePlayerPort().SendCommand(window, cmd::Repeat);
}

int TMyWinAmpClass::StartPlayer(const std::string& folder) {
  int code = TheDesktop().StartProgram(folder + "Winamp.exe", FolderOfPath(folder));
  if (const char* text = StartErrorText(code)) TheDesktop().ShowMessageBox(text, ErrorCaption(), mb::kIconWarning);
  return code;
}

void TMyWinAmpClass::RunWinamp(const std::string& folder) { StartPlayer(folder); }

void TMyWinAmpClass::ShowHotTrackInfo() {
  PlayerWindow window = Locate();
  if (!window) {
    std::string text = CurrentLang()->Errors.NotFindHandle;
    TheDesktop().ShowMessageBox(text, ErrorCaption(), mb::kIconError);
    return;
  }
  ShowTrackInfoOn(window);
}

void TMyWinAmpClass::ShowTrackInfoOn(PlayerWindow window) {
  std::string title, fileName, info;
  ReadTrackInfoOn(window, title, fileName, info);
  if (!info.empty()) ShowHotInfo(info, 2);
}

int32_t TMyWinAmpClass::GetStatus() { return Query(ipc::IsPlaying, 0, PlayerNotRunning); }
int32_t TMyWinAmpClass::GetListLength() { return Query(ipc::GetListLength, 0, 0); }
int32_t TMyWinAmpClass::GetListPos() { return Query(ipc::GetListPos, 0, 0); }
int32_t TMyWinAmpClass::IsRepeatOn() { return Query(ipc::GetRepeat, 0, 0); }
int32_t TMyWinAmpClass::IsShuffleOn() { return Query(ipc::GetShuffle, 0, 0); }

void TMyWinAmpClass::SetListPos(int32_t n) {
  Query(ipc::SetPlaylistPos, static_cast<int32_t>(static_cast<uint32_t>(n) - 1u), 0);
}

void TMyWinAmpClass::SavePlaylist() { Query(ipc::WritePlaylist, 0, 0); }

std::string TMyWinAmpClass::GetVersionText() {
  PlayerWindow window = Locate();
  if (!window) return std::string();
  std::string hex = ToHexText(static_cast<uint32_t>(ThePlayerPort().SendQuery(window, ipc::GetVersion, 0)));
  return hex.substr(0, 1) + "." + hex.substr(1);
}

int32_t TMyWinAmpClass::GetVolumePercent() {
  PlayerWindow window = Locate();
  if (!window) return 0;
  std::unique_ptr<PlayerMemory> memory = ThePlayerPort().OpenMemory(window);
  if (!memory) return 0;
  unsigned char volume = 0;
  if (memory->Copy(VolumeAddress, &volume, 1) != 1) return 0;
  // volume / 2.55 rounded to the nearest integer; no byte value falls on a half.
  return (volume * 200 + 255) / 510;
}

void TMyWinAmpClass::ReadTrackInfo(std::string& title, std::string& fileName, std::string& info) {
  PlayerWindow window = Locate();
  if (!window) {
    info.clear();
    return;
  }
  ReadTrackInfoOn(window, title, fileName, info);
}

void TMyWinAmpClass::ReadTrackInfoOn(PlayerWindow window, std::string& title, std::string& fileName,
                                     std::string& info) {
  PlayerPort& port = ThePlayerPort();
  if (port.SendQuery(window, ipc::GetListLength, 0) <= 0) {
    info.clear();
    return;
  }
  std::unique_ptr<PlayerMemory> memory = port.OpenMemory(window);
  int32_t index = port.SendQuery(window, ipc::GetListPos, 0);
  int32_t position = port.SendQuery(window, ipc::GetOutputTime, 0);
  int32_t length = port.SendQuery(window, ipc::GetOutputTime, 1);
  std::vector<char> buffer(TextBufferSize);
  title = CopyText(memory.get(), static_cast<uint32_t>(port.SendQuery(window, ipc::GetPlaylistTitle, index)), buffer);
  fileName = CopyText(memory.get(), static_cast<uint32_t>(port.SendQuery(window, ipc::GetPlaylistFile, index)), buffer);
  memory.reset();
  if (position == -1 && length == -1) return;
  info = title + "\r\n" + PlayTimeText(position / 1000) + " - " + PlayTimeText(length);
}
