/*
 * Starts the program and the player from a temporary folder and closes both when the object is
 * destroyed, program first. StartPlayer and CloseQuorlin compare a window's owner with the process
 * this object started, so windows of other instances are ignored.
 */
#include "support/quorlin_run.h"

#include "quorlin_wire.h"

namespace wt {

// The copy's result is not checked; a failed copy shows up as StartQuorlin returning null.
QuorlinRun::QuorlinRun() { folder.CopyIn("Quorlin.exe", "Quorlin.exe"); }

QuorlinRun::~QuorlinRun() {
  CloseQuorlin();
  ClosePlayer();
}

HWND QuorlinRun::StartQuorlin() {
  if (!quorlin.Start(folder.Path() + "Quorlin.exe", "", folder.Path())) return nullptr;
  return WaitForWindow(QUORLIN_WINDOW_CLASS, QUORLIN_WINDOW_TITLE, kWait);
}

bool QuorlinRun::CloseQuorlin() {
  HWND main = FindWindowA(QUORLIN_WINDOW_CLASS, QUORLIN_WINDOW_TITLE);
  // A main window of another process is left alone. WaitExit returns true at once when nothing was
  // started.
  if (main && ProcessOf(main) == quorlin.Id()) PostMessageA(main, WM_CLOSE, 0, 0);
  return quorlin.WaitExit(kWait);
}

HWND QuorlinRun::StartPlayer(const std::string& args) {
  if (!folder.CopyIn("testplayer.exe", "Winamp.exe")) return nullptr;
  std::string line = "/journal:" + folder.Path() + "journal.txt" + (args.empty() ? "" : " " + args);
  if (!player.Start(folder.Path() + "Winamp.exe", line, folder.Path())) return nullptr;
  HWND found = nullptr;
  // A player window owned by another process does not end the wait; polling goes on every 20 ms
  // until the started player's window appears.
  WaitFor([&] { return (found = FindWindowA("Winamp v1.x", nullptr)) && ProcessOf(found) == player.Id(); }, kWait);
  return found;
}

void QuorlinRun::ClosePlayer() {
  if (!player.Running()) return;
  if (HWND window = FindWindowA("Winamp v1.x", nullptr))
    SendMessageTimeoutA(window, WM_COMMAND, 40001, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
  player.WaitExit(kWait);
}

size_t QuorlinRun::JournalCount(const std::string& entry) const {
  const std::string journal = Journal();
  size_t count = 0;
  for (size_t at = journal.find(entry); at != std::string::npos; at = journal.find(entry, at + 1)) ++count;
  return count;
}

bool QuorlinRun::PlayerReceived(const std::string& entry, DWORD milliseconds) const {
  return WaitFor([&] { return Journal().find(entry) != std::string::npos; }, milliseconds);
}

std::string QuorlinRun::IniValue(const char* section, const char* key) const {
  char value[256] = {};
  GetPrivateProfileStringA(section, key, "<missing>", value, sizeof value, (folder.Path() + "Quorlin.ini").c_str());
  return value;
}

}  // namespace wt
