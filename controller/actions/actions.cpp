#include "actions/actions.h"

#include <mutex>
#include <string>

#include "actions/macros.h"
#include "platform/desktop.h"
#include "player/player_link.h"
#include "settings/settings.h"

const TActionInfo ActionCatalogue[ActionCount] = {
    {1, "Play Track", "X", 1, 202},
    {2, "Previous Track", "Z", 2, 203},
    {3, "Pause Track", "C", 3, 204},
    {4, "Stop Track", "V", 4, 205},
    {5, "Next Track", "B", 5, 206},
    {6, "Close WinAmp", "Q", 6, 207},
    {7, "Restart WinAmp", "A", 7, 208},
    {8, "Fade Out And Stop Track", "T", 8, 209},
    {9, "Stop After Current Track", "W", 9, 210},
    {10, "Show Track Info", "U", 10, 211},
    {11, "Run Plug-in", "P", 11, 212},
    {12, "On/Off Shuffle", "S", 12, 213},
    {13, "On/Off Repeat", "G", 13, 214},
    {14, "Add Track To BookMark", "H", 14, 215},
    {15, "Play Audio CD", "Y", 15, 216},
    {16, "Run WinAmp", "N", 16, 217},
    {17, "\"Hot\" track Info", "I", 17, 218},
    {18, "Volume UP", "Up arrow", 18, 219},
    {19, "Volume Down", "Down arrow", 19, 220},
    {20, "Forward 5 Sec", "Right arrow", 0, 0},
    {21, "Backward 5 Sec", "Left arrow", 0, 0},
    {22, "Execute macros", "L", 20, 201},
};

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

void RunAction(int number) {
  TMyWinAmpClass& player = PlayerLink;
  switch (number) {
    case 1: player.PlayTrack(); break;
    case 2: player.PrevTrack(); break;
    case 3: player.PauseTrack(); break;
    case 4: player.StopTrack(); break;
    case 5: player.NextTrack(); break;
    case 6: player.CloseWinamp(); break;
    case 7: player.RestartWinamp(); break;
    case 8: player.FadeOutAndStopTrack(); break;
    case 9: player.StopAfterTrack(); break;
    case 10: player.ShowWinampTrackInfo(); break;
    case 11: player.RunPlugin(); break;
    case 12: player.ToggleShuffle(CurrentSettings()->ShowShuffleStatus); break;
    case 13: player.ToggleRepeat(CurrentSettings()->ShowRepeatStatus); break;
    case 14: player.AddToBookMark(); break;
    case 15: player.PlayCD(); break;
    case 16: player.RunWinamp(CurrentSettings()->WinAmpPath); break;
    case 17: player.ShowHotTrackInfo(); break;
    case 18: player.VolUp(); break;
    case 19: player.VolDown(); break;
    case 20: player.Fwd5Sec(); break;
    case 21: player.Rew5Sec(); break;
    case 22: RunMacroFile(); break;
  }
}

}  // namespace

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
      RunAction(index + 1);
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
