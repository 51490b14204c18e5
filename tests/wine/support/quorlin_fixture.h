// A test that runs the real Quorlin.exe in a program folder of its own, beside the substitute
// player when it asks for one; both are closed afterwards.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "support/wine_support.h"

namespace wt {

constexpr DWORD kProgramWait = 10000;

class QuorlinFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts Quorlin.exe and waits for its main window. Tests post their commands: a posted
  // message waits in the queue for the message loop, which runs once start-up has finished.
  // (Wine's WaitForInputIdle can return earlier, and a sent message may be handled while
  // start-up itself waits on the shell.)
  HWND StartQuorlin();
  // The substitute player as Winamp.exe, journaling every message it receives; `options` are
  // further options of its command line (a playlist ...).
  HWND StartPlayer(const std::string& options = "");
  // Waits until the player's journal holds `entry`.
  bool PlayerReceived(const std::string& entry, DWORD milliseconds = kProgramWait);
  // How many lines of the journal hold `entry`.
  size_t JournalCount(const std::string& entry) const;
  // A value of the settings file as the system's profile functions read it; "<missing>".
  std::string IniValue(const char* section, const char* key) const;

  TempFolder folder;
  Process quorlin;
  Process player;
};

// True when `window`'s thread answers a sent message within five seconds: its message loop
// runs, and whatever was posted to it before has been handled.
bool Answers(HWND window);

// The text of a message box: its one static control that holds text (the icon's has none).
std::string MessageBoxText(HWND box);
// The same in Unicode.
std::wstring MessageBoxWideText(HWND box);

}  // namespace wt
