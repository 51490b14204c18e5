// Quorlin.exe and the substitute player started for real in a temporary program folder, and
// both closed the way a user closes them when the run ends.
#pragma once
#include <windows.h>

#include <string>

#include "support/wine_support.h"

namespace wt {

class QuorlinRun {
 public:
  static constexpr DWORD kWait = 10000;

  QuorlinRun();  // copies Quorlin.exe into the folder
  ~QuorlinRun();
  QuorlinRun(const QuorlinRun&) = delete;
  QuorlinRun& operator=(const QuorlinRun&) = delete;

  // Starts Quorlin and waits for its window (its message loop then runs: start-up is done).
  HWND StartQuorlin();
  // Closes Quorlin as the plug-in does (WM_CLOSE) and waits for it to end; true when it did.
  bool CloseQuorlin();
  // The substitute player as "Winamp.exe" of the folder, journaling into journal.txt; `args`
  // are further options (a playlist ...).
  HWND StartPlayer(const std::string& args = "");
  void ClosePlayer();

  std::string Journal() const { return folder.ReadFile("journal.txt"); }
  // How often `entry` occurs in the journal.
  size_t JournalCount(const std::string& entry) const;
  bool PlayerReceived(const std::string& entry, DWORD milliseconds = kWait) const;
  std::string IniValue(const char* section, const char* key) const;

  TempFolder folder;
  Process quorlin;
  Process player;
};

}  // namespace wt
