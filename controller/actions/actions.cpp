#include "actions/actions.h"

#include <mutex>
#include <string>

#include "actions/macros.h"
#include "platform/desktop.h"
#include "player/player_link.h"
#include "settings/settings.h"

namespace {

std::mutex openerLock;
std::function<void()> hotButtonPanelOpener;

void OpenHotButtonPanel() {
  std::function<void()> opener;
  {
    std::lock_guard<std::mutex> hold(openerLock);
    opener = hotButtonPanelOpener;
  }
  if (opener) opener();
}

TMyWinAmpClass& Player() { return PlayerLink; }

// Virtual-key codes of the arrow keys.
constexpr uint8_t kLeft = 0x25, kUp = 0x26, kRight = 0x27, kDown = 0x28;

}  // namespace

const TActionInfo ActionCatalogue[ActionCount] = {
    {1, "Play Track", "X", 'X', 1, 202, "PlayTrack", [] { Player().PlayTrack(); }},
    {2, "Previous Track", "Z", 'Z', 2, 203, "PrevTrack", [] { Player().PrevTrack(); }},
    {3, "Pause Track", "C", 'C', 3, 204, "PauseTrack", [] { Player().PauseTrack(); }},
    {4, "Stop Track", "V", 'V', 4, 205, "StopTrack", [] { Player().StopTrack(); }},
    {5, "Next Track", "B", 'B', 5, 206, "NextTrack", [] { Player().NextTrack(); }},
    {6, "Close WinAmp", "Q", 'Q', 6, 207, "CloseWinamp", [] { Player().CloseWinamp(); }},
    {7, "Restart WinAmp", "A", 'A', 7, 208, "RestartWinamp", [] { Player().RestartWinamp(); }},
    {8, "Fade Out And Stop Track", "T", 'T', 8, 209, "FadeOutAndStopTrack", [] { Player().FadeOutAndStopTrack(); }},
    {9, "Stop After Current Track", "W", 'W', 9, 210, "StopAfterTrack", [] { Player().StopAfterTrack(); }},
    {10, "Show Track Info", "U", 'U', 10, 211, "TrackInfo", [] { Player().ShowWinampTrackInfo(); }},
    {11, "Run Plug-in", "P", 'P', 11, 212, "RunPlugin", [] { Player().RunPlugin(); }},
    {12, "On/Off Shuffle", "S", 'S', 12, 213, "SetShuffle",
     [] { Player().ToggleShuffle(CurrentSettings()->ShowShuffleStatus); }},
    {13, "On/Off Repeat", "G", 'G', 13, 214, "SetRepeat",
     [] { Player().ToggleRepeat(CurrentSettings()->ShowRepeatStatus); }},
    {14, "Add Track To BookMark", "H", 'H', 14, 215, "AddToBookMark", [] { Player().AddToBookMark(); }},
    {15, "Play Audio CD", "Y", 'Y', 15, 216, "PlayCD", [] { Player().PlayCD(); }},
    {16, "Run WinAmp", "N", 'N', 16, 217, "RunWinamp", [] { Player().RunWinamp(CurrentSettings()->WinAmpPath); }},
    {17, "\"Hot\" track Info", "I", 'I', 17, 218, "ShowHotInfo", [] { Player().ShowHotTrackInfo(); }},
    {18, "Volume UP", "Up arrow", kUp, 18, 219, "VolUp", [] { Player().VolUp(); }},
    {19, "Volume Down", "Down arrow", kDown, 19, 220, "VolDown", [] { Player().VolDown(); }},
    {20, "Forward 5 Sec", "Right arrow", kRight, 0, 0, "Fwd5Sec", [] { Player().Fwd5Sec(); }},
    {21, "Backward 5 Sec", "Left arrow", kLeft, 0, 0, "Rew5Sec", [] { Player().Rew5Sec(); }},
    {22, "Execute macros", "L", 'L', 20, 201, "Macros", [] { RunMacroFile(); }},
};

const TActionInfo* FindAction(int number) {
  return number >= 1 && number <= ActionCount ? &ActionCatalogue[number - 1] : nullptr;
}

void SetHotButtonPanelOpener(std::function<void()> opener) {
  std::lock_guard<std::mutex> hold(openerLock);
  hotButtonPanelOpener = std::move(opener);
}

void IncorrectActionBox() {
  LangSnapshot lang = CurrentLang();
  TheDesktop().ShowMessageBox(lang->Other.IncorrectAction, lang->Other.Error, mb::kIconWarning);
}

void ExecAction(uint8_t index, uint8_t set) {
  if (set == 0) {
    if (index < ActionCount)
      ActionCatalogue[index].Run();
    else
      IncorrectActionBox();
  }
  if (set == 1) {
    if (index == 0)
      OpenHotButtonPanel();
    else
      IncorrectActionBox();
  }
}
