/*
 * Runs the program from each test's own folder. SetUp refuses to start beside a leftover main
 * window and copies the executable in. The Start helpers launch the program or the player and wait
 * for a window of its class. The player journals into journal.txt, which PlayerReceived and
 * JournalCount reread, and TearDown closes whatever matching windows remain.
 */
#include "support/quorlin_fixture.h"

#include "quorlin_wire.h"

namespace wt {

void QuorlinFixture::SetUp() {
  // A failed ASSERT in SetUp skips the test body, so no test talks to an instance it did not
  // start.
  ASSERT_EQ(nullptr, FindWindowA(QUORLIN_WINDOW_CLASS, QUORLIN_WINDOW_TITLE)) << "a Quorlin from an earlier test still runs";
  ASSERT_TRUE(folder.CopyIn("Quorlin.exe", "Quorlin.exe"));
}

void QuorlinFixture::TearDown() {
  if (HWND main = FindWindowA(QUORLIN_WINDOW_CLASS, QUORLIN_WINDOW_TITLE)) {
    // Windows are found by class and title, not by owning process. The send gives up after five
    // seconds or when the thread hangs, and the wait then allows ten more seconds for the exit.
    SendMessageTimeoutA(main, WM_CLOSE, 0, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
    quorlin.WaitExit(kProgramWait);
  }
  if (HWND found = FindWindowA("Winamp v1.x", nullptr)) {
    SendMessageTimeoutA(found, WM_COMMAND, 40001, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
    player.WaitExit(kProgramWait);
  }
}

HWND QuorlinFixture::StartQuorlin() {
  if (!quorlin.Start(folder.Path() + "Quorlin.exe", "", folder.Path())) return nullptr;
  return WaitForWindow(QUORLIN_WINDOW_CLASS, QUORLIN_WINDOW_TITLE, kProgramWait);
}

HWND QuorlinFixture::StartPlayer(const std::string& options) {
  if (!folder.CopyIn("testplayer.exe", "Winamp.exe")) return nullptr;
  // With no options the line is "/journal:<folder>journal.txt"; with "list.m3u" a space and that
  // text follow. Process::Start puts the quoted executable in front.
  const std::string line = "/journal:" + folder.Path() + "journal.txt" + (options.empty() ? "" : " " + options);
  if (!player.Start(folder.Path() + "Winamp.exe", line, folder.Path())) return nullptr;
  return WaitForWindow("Winamp v1.x", nullptr, kProgramWait);
}

bool QuorlinFixture::PlayerReceived(const std::string& entry, DWORD milliseconds) {
  return WaitFor([&] { return folder.ReadFile("journal.txt").find(entry) != std::string::npos; }, milliseconds);
}

size_t QuorlinFixture::JournalCount(const std::string& entry) const {
  std::string journal = folder.ReadFile("journal.txt");
  size_t count = 0;
  // Each search restarts one character past the last hit, so every occurrence counts, overlapping
  // ones too: "aa" in "aaa" counts 2.
  for (size_t at = journal.find(entry); at != std::string::npos; at = journal.find(entry, at + 1)) ++count;
  return count;
}

std::string QuorlinFixture::IniValue(const char* section, const char* key) const {
  char value[256] = {};
  // Values are cut to 255 characters; an absent section or key gives "<missing>".
  GetPrivateProfileStringA(section, key, "<missing>", value, sizeof value, (folder.Path() + "Quorlin.ini").c_str());
  return value;
}

namespace {
BOOL CALLBACK KeepStaticText(HWND child, LPARAM result) {
  char className[32] = {}, text[2048] = {};
  GetClassNameA(child, className, sizeof className);
  if (lstrcmpiA(className, "Static") == 0 && GetWindowTextA(child, text, sizeof text) > 0)
    *reinterpret_cast<std::string*>(result) = text;
  return TRUE;
}
BOOL CALLBACK KeepStaticWideText(HWND child, LPARAM result) {
  wchar_t className[32] = {}, text[2048] = {};
  GetClassNameW(child, className, 32);
  if (lstrcmpiW(className, L"Static") == 0 && GetWindowTextW(child, text, 2048) > 0)
    *reinterpret_cast<std::wstring*>(result) = text;
  return TRUE;
}
}  // namespace

bool Answers(HWND window) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &result) != 0;
}

std::string MessageBoxText(HWND box) {
  std::string found;
  EnumChildWindows(box, KeepStaticText, reinterpret_cast<LPARAM>(&found));
  return found;
}

std::wstring MessageBoxWideText(HWND box) {
  std::wstring found;
  EnumChildWindows(box, KeepStaticWideText, reinterpret_cast<LPARAM>(&found));
  return found;
}

}  // namespace wt
