/*
 * Implements PlayerView over the program's player link. The player questions forward to
 * actions_.player, commands run catalogue actions with actions_, and timers go to workers_. Two
 * methods combine steps. ReadPlaylistFile asks the player to write its playlist, waits, then reads
 * the file's head. PlayTrackNumber selects the entry, then runs two catalogue actions.
 */
#include "remote/player_view.h"

#include "actions/actions.h"
#include "actions/macros.h"
#include "actions/workers.h"
#include "platform/desktop.h"
#include "player/player_link.h"
#include "platform/files.h"
#include "settings/settings.h"

namespace {
// The player writes its playlist file on request but returns before the file is complete.
constexpr unsigned kPlaylistWriteWaitMs = 100;
}  // namespace

// Any status other than Playing, Paused and NotRunning is told as Stopped.
PlayerState LinkPlayerView::State() {
  switch (actions_.player.GetStatus()) {
    case PlayerStatus::Playing: return PlayerState::Playing;
    case PlayerStatus::Paused: return PlayerState::Paused;
    case PlayerStatus::NotRunning: return PlayerState::NotRunning;
    default: return PlayerState::Stopped;
  }
}

std::string LinkPlayerView::VersionText() { return actions_.player.GetVersionText(); }
int32_t LinkPlayerView::ListLength() { return actions_.player.GetListLength(); }
int32_t LinkPlayerView::ListPos() { return actions_.player.GetListPos(); }
int32_t LinkPlayerView::IsRepeatOn() { return actions_.player.IsRepeatOn(); }
int32_t LinkPlayerView::IsShuffleOn() { return actions_.player.IsShuffleOn(); }
int32_t LinkPlayerView::VolumePercent() { return actions_.player.GetVolumePercent(); }

std::string LinkPlayerView::TitleAt(int32_t index) { return actions_.player.GetPlaylistTitle(index); }

bool LinkPlayerView::ReadPlaylistFile(std::string& content) {
  // Cleared first so that a false return, or a failed read, leaves it empty.
  content.clear();
  actions_.player.SavePlaylist();
  // The wait gives the player time to finish writing, since its save returns before the file is
  // complete.
  actions_.desktop.Sleep(kPlaylistWriteWaitMs);
  std::string path = actions_.settings.Current()->WinAmpPath + "winamp.m3u";
  if (!IsReadableFile(path)) return false;
  // The page lists only what the head of a huge file holds; reading the rest would be wasted.
  bool cut = false;
  // Once the file opens the answer is true even if the read then fails. The page then shows an
  // empty list rather than an unreadable one.
  if (ReadFileHead(path, kPlaylistFileLimit, content, cut) != FileReadResult::Ok) content.clear();
  return true;
}

void LinkPlayerView::RunAction(int number) {
  if (const TActionInfo* action = FindAction(number)) action->Run(actions_);
}

// `n` goes to SetListPos unchanged. The position is set first, so the stop and play that follow
// act on the newly selected entry.
void LinkPlayerView::PlayTrackNumber(int32_t n) {
  actions_.player.SetListPos(n);
  RunAction(4);  // Stop Track
  RunAction(1);  // Play Track
}

int32_t LinkPlayerView::PlayedMs() { return actions_.player.GetPlayedMs(); }
int32_t LinkPlayerView::TrackSeconds() { return actions_.player.GetTrackSeconds(); }

// Only a NotRunning outcome counts as failure; any other outcome of the step counts as done.
bool LinkPlayerView::StepVolume(bool up) {
  return actions_.player.StepVolume(up).outcome != LinkOutcome::NotRunning;
}

bool LinkPlayerView::StepSeek(bool forward) {
  return actions_.player.Send(forward ? PlayerCommand::Forward5Sec : PlayerCommand::Back5Sec).outcome !=
         LinkOutcome::NotRunning;
}

bool LinkPlayerView::MacroFileFound() { return IsReadableFile(MacroFilePath(actions_.settings)); }

// `timer` refers into the snapshot, so the snapshot is held in a local while the fields are copied
// out.
TimerState LinkPlayerView::Timers() {
  SettingsSnapshot settings = actions_.settings.Current();
  const TTimer& timer = settings->Timer;
  return {timer.ActionAfterTimeOn, timer.ActionInTimeOn, timer.MinToAction, timer.TimeToAction, timer.Action};
}

bool LinkPlayerView::ArmCountdown(int32_t minutes, int32_t action) { return workers_.ArmCountdownTimer(minutes, action); }
bool LinkPlayerView::ArmClock(const std::string& time, int32_t action) { return workers_.ArmClockTimer(time, action); }
void LinkPlayerView::Disarm(bool clock) { workers_.DisarmTimer(clock); }

// One command per catalogue entry, in catalogue order, with its web label.
std::vector<RemoteCommand> CatalogueCommands() {
  std::vector<RemoteCommand> commands;
  commands.reserve(ActionCount);
  for (const TActionInfo& action : ActionCatalogue) commands.push_back({action.Number, action.WebLabel});
  return commands;
}
