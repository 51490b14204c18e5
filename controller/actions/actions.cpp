/*
 * Fills the table of 22 actions and dispatches them. Each row ties an action's number, keys, timer
 * number, tray item and web label to a small function. That function drives the player link and
 * hands the LinkResult to ReportOutcome, which shows a box or hot info. FindAction and RunAction
 * take the 1-based number; ExecAction takes the 0-based index and a set.
 */
#include "actions/actions.h"

#include <string>

#include "actions/macros.h"
#include "actions/outcome_messages.h"
#include "base/text.h"
#include "platform/desktop.h"
#include "player/player_link.h"
#include "settings/settings.h"

namespace {

// The command is a template argument, so each instance fits the table's capture-free function
// pointer.
template <PlayerCommand command>
void Send(ActionContext& c) {
  ReportOutcome(c.desktop, c.settings, c.player.Send(command));
}

// The title after Previous and Next is shown only when the watcher does not show it anyway.
template <PlayerCommand command>
void StepTrack(ActionContext& c) {
  SettingsSnapshot settings = c.settings.Current();
  // Both flags come from one snapshot. With ShowPrevNextTrackInfo on and ShowInfoOnPlay off the
  // flag is true; with both on it is false.
  ReportOutcome(c.desktop, c.settings, c.player.Send(command, settings->ShowPrevNextTrackInfo && !settings->ShowInfoOnPlay));
}

// Plays once the player's window is there; when it has to be started first, the outcome is
// shown from the message loop.
void PlayTrack(ActionContext& c) {
  SettingsSnapshot settings = c.settings.Current();
  Desktop& desktop = c.desktop;
  const SettingsStore& store = c.settings;
  // The callback may run after this function has returned, so it captures the Desktop and
  // SettingsStore themselves, not the context c.
  c.player.Play(settings->WinAmpPath, settings->ShowInfoOnPlay,
                [&desktop, &store](const LinkResult& result) { ReportOutcome(desktop, store, result); });
}

// Flips a switch; with its setting on, the new state is shown.
template <PlayerSwitch which, bool TSettings::*showState>
void Toggle(ActionContext& c) {
  // showState points to a bool member of TSettings, read from the current settings.
  ReportOutcome(c.desktop, c.settings, c.player.Toggle(which, c.settings.Current().get()->*showState));
}

// Any of the settings that show something in the hot info.
bool HotInfoOn(const TSettings& s) {
  return s.ShowInfoOnPlay || s.ShowPrevNextTrackInfo || s.ShowShuffleStatus || s.ShowRepeatStatus;
}

// The volume keys and the panel's wheel: with the hot info on, the volume reached is shown.
template <PlayerCommand command>
void StepVolume(ActionContext& c) {
  const LinkResult result = c.player.Send(command);
  ReportOutcome(c.desktop, c.settings, result);
  // A result other than Done shows only its own message and reads no percentage. The volume takes
  // one hot info line, such as "Volume 60%".
  if (result.outcome == LinkOutcome::Done && HotInfoOn(*c.settings.Current()))
    c.desktop.DisplayHotInfo("Volume " + IntToText(c.player.GetVolumePercent()) + "%", 1);
}

void Restart(ActionContext& c) { ReportOutcome(c.desktop, c.settings, c.player.Restart()); }
void StartPlayer(ActionContext& c) { ReportOutcome(c.desktop, c.settings, c.player.Start(c.settings.Current()->WinAmpPath)); }
// Here the not-running box is given the error icon.
void ShowHotInfo(ActionContext& c) { ReportOutcome(c.desktop, c.settings, c.player.ReadHotInfo(), mb::kIconError); }
void RunMacros(ActionContext& c) { c.macros.RunFile(c); }

// Virtual-key codes of the arrow keys.
constexpr uint8_t kLeft = 0x25, kUp = 0x26, kRight = 0x27, kDown = 0x28;

}  // namespace

// Rows are in number order, so ActionCatalogue[n - 1] is action n. Forward and Backward 5 Sec have
// timer number and tray item 0. Execute macros is number 22 but timer number 20.
const TActionInfo ActionCatalogue[ActionCount] = {
    {1, "Play Track", "X", 'X', 1, 202, "PlayTrack", PlayTrack},
    {2, "Previous Track", "Z", 'Z', 2, 203, "PrevTrack", StepTrack<PlayerCommand::Prev>},
    {3, "Pause Track", "C", 'C', 3, 204, "PauseTrack", Send<PlayerCommand::Pause>},
    {4, "Stop Track", "V", 'V', 4, 205, "StopTrack", Send<PlayerCommand::Stop>},
    {5, "Next Track", "B", 'B', 5, 206, "NextTrack", StepTrack<PlayerCommand::Next>},
    {6, "Close WinAmp", "Q", 'Q', 6, 207, "CloseWinamp", Send<PlayerCommand::Close>},
    {7, "Restart WinAmp", "A", 'A', 7, 208, "RestartWinamp", Restart},
    {8, "Fade Out And Stop Track", "T", 'T', 8, 209, "FadeOutAndStopTrack", Send<PlayerCommand::FadeOutStop>},
    {9, "Stop After Current Track", "W", 'W', 9, 210, "StopAfterTrack", Send<PlayerCommand::StopAfterCurrent>},
    {10, "Show Track Info", "U", 'U', 10, 211, "TrackInfo", Send<PlayerCommand::FileInfo>},
    {11, "Run Plug-in", "P", 'P', 11, 212, "RunPlugin", Send<PlayerCommand::Visualisation>},
    {12, "On/Off Shuffle", "S", 'S', 12, 213, "SetShuffle", Toggle<PlayerSwitch::Shuffle, &TSettings::ShowShuffleStatus>},
    {13, "On/Off Repeat", "G", 'G', 13, 214, "SetRepeat", Toggle<PlayerSwitch::Repeat, &TSettings::ShowRepeatStatus>},
    {14, "Add Track To BookMark", "H", 'H', 14, 215, "AddToBookMark", Send<PlayerCommand::Bookmark>},
    {15, "Play Audio CD", "Y", 'Y', 15, 216, "PlayCD", Send<PlayerCommand::AudioCd>},
    {16, "Run WinAmp", "N", 'N', 16, 217, "RunWinamp", StartPlayer},
    {17, "\"Hot\" track Info", "I", 'I', 17, 218, "ShowHotInfo", ShowHotInfo},
    {18, "Volume UP", "Up arrow", kUp, 18, 219, "VolUp", StepVolume<PlayerCommand::VolumeUp>},
    {19, "Volume Down", "Down arrow", kDown, 19, 220, "VolDown", StepVolume<PlayerCommand::VolumeDown>},
    {20, "Forward 5 Sec", "Right arrow", kRight, 0, 0, "Fwd5Sec", Send<PlayerCommand::Forward5Sec>},
    {21, "Backward 5 Sec", "Left arrow", kLeft, 0, 0, "Rew5Sec", Send<PlayerCommand::Back5Sec>},
    {22, "Execute macros", "L", 'L', 20, 201, "Macros", RunMacros},
};

const TActionInfo* FindAction(int number) {
  // 0, 23 or a negative number gives null.
  return number >= 1 && number <= ActionCount ? &ActionCatalogue[number - 1] : nullptr;
}

void RunAction(ActionContext& context, int number) {
  // An unknown number does nothing, with no box.
  if (const TActionInfo* action = FindAction(number)) action->Run(context);
}

void IncorrectActionBox(ActionContext& context) {
  LangSnapshot lang = context.settings.Lang();
  context.desktop.ShowMessageBox(lang->Other.IncorrectAction, lang->Other.Error, mb::kIconWarning);
}

// index is unsigned, so only its upper bound is checked: 21 runs Execute macros and 22 shows the
// warning. A set above 1 matches neither test and does nothing.
void ExecAction(ActionContext& context, uint8_t index, uint8_t set) {
  if (set == 0) {
    if (index < ActionCount)
      ActionCatalogue[index].Run(context);
    else
      IncorrectActionBox(context);
  }
  if (set == 1) {
    if (index == 0) {
      // Skipped while unset, since calling an empty std::function would throw.
      if (context.openPanel) context.openPanel();
    } else {
      IncorrectActionBox(context);
    }
  }
}
