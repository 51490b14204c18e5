// Faults from outside while the real Quorlin.exe runs: a hung or killed player, and the
// settings file harmed. None may crash the program, hold it, or lose the user's settings.
#include <gtest/gtest.h>
#include <winsock2.h>
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "platform/window_class_win.h"
#include "quorlin_wire.h"
#include "support/http_client.h"
#include "support/quorlin_fixture.h"
#include "support/remote_requests.h"
#include "support/screen.h"
#include "support/wine_support.h"

namespace {

constexpr DWORD kWait = wt::kProgramWait;
constexpr UINT kTrayIcon = WM_TRAYICON;
constexpr UINT kExecAction = WM_EXECACTION;

using QuorlinFaults = wt::QuorlinFixture;

// The web remote's settings: on, at `port`, user "QLUser" with the password "pw".
std::string RemoteSettings(int port) { return wt::RemoteSettings(port, "pw"); }

// Logs this client in, then asks for `path`; the whole response, or empty text when none came
// within `ms`.
std::string Page(int port, const std::string& path, DWORD ms) {
  wt::Exchange(port, wt::LoginRequest("pw"));
  wt::HttpClient client;
  if (!client.Connect(port) || !client.Send(wt::GetRequest(path))) return "";
  return client.ReadToClose(ms);
}

std::string StatusPage(int port, DWORD ms) { return Page(port, "/Navigation", ms); }

// The remote listens once start-up is over: waits for it.
bool RemoteAnswers(int port) {
  return wt::WaitFor([&] { return StatusPage(port, 2000).find("Status") != std::string::npos; }, kWait);
}


// A window of the player's class whose thread never serves its messages: a hung player.
class HungPlayer {
 public:
  HungPlayer() {
    thread_ = std::thread([this] {
      WindowClassArgs player;
      player.name = "Winamp v1.x";
      RegisterWindowClass(player);
      window_ = CreateWindowA(player.name, "Winamp", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, GetModuleHandleA(nullptr),
                              nullptr);
      created_ = true;
      WaitForSingleObject(release_, INFINITE);  // hung: no message is served meanwhile
      DestroyWindow(window_);
      UnregisterClassA(player.name, GetModuleHandleA(nullptr));
    });
    while (!created_) Sleep(10);
  }
  ~HungPlayer() {
    SetEvent(release_);
    thread_.join();
    CloseHandle(release_);
  }
  HWND Window() const { return window_; }

 private:
  HANDLE release_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  std::atomic<bool> created_{false};
  HWND window_ = nullptr;
  std::thread thread_;
};

TEST_F(QuorlinFaults, AHungPlayerHoldsNeitherTheTrayNorTheHotkeysNorTheWebRemote) {
  wt::UseSockets();
  const int port = wt::FreePort();
  ASSERT_TRUE(folder.WriteFile("Quorlin.ini", "[Main]\r\nLang=\r\nWarningOnClose=False\r\n" + RemoteSettings(port)));
  HWND main = StartQuorlin();
  ASSERT_NE(nullptr, main);
  HungPlayer hung;
  ASSERT_NE(nullptr, hung.Window());

  // Commands and queries to the hung player give up after a while; the main window answers.
  for (WPARAM index : {WPARAM(3), WPARAM(16), WPARAM(17)}) PostMessageA(main, kExecAction, index, 0);
  PostMessageA(main, kTrayIcon, 0, WM_LBUTTONUP);
  EXPECT_TRUE(wt::WaitFor([&] { return wt::Answers(main); }, 30000)) << "the main window stayed held";
  PostMessageA(main, kTrayIcon, 0, WM_RBUTTONUP);
  HWND menu = nullptr;
  EXPECT_TRUE(wt::WaitFor([&] { return (menu = FindWindowA("#32768", nullptr)) && IsWindowVisible(menu); }, 15000))
      << "the tray menu did not open";
  PostMessageA(main, WM_CANCELMODE, 0, 0);
  // The status page asks the player seven questions; each gives up on a hung player.
  DWORD asked = GetTickCount();
  EXPECT_NE(std::string::npos, StatusPage(port, 30000).find("Status"));
  std::printf("[ remote ] status page with a hung player after %lu ms\n", GetTickCount() - asked);
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(quorlin.WaitExit(15000)) << "shutdown waited for the hung player";
}

// The settings file is the user's: whatever happens to it while Quorlin runs, a command that
// saves neither crashes nor loses the settings, and the next start works.
TEST_F(QuorlinFaults, TheSettingsFileDeletedReadOnlyOrJunkWhileRunning) {
  const std::string ini = folder.Path() + "Quorlin.ini";
  const std::string mine = "[Main]\r\nLang=\r\nWarningOnClose=False\r\n[Timer]\r\nMinToAction=42\r\n";
  const struct {
    const char* what;
    std::function<void()> harm;
  } cases[] = {
      {"deleted", [&] { DeleteFileA(ini.c_str()); }},
      {"read-only", [&] { SetFileAttributesA(ini.c_str(), FILE_ATTRIBUTE_READONLY); }},
      {"junk", [&] { folder.WriteFile("Quorlin.ini", std::string("\x01\xFF[[[=\r\n=\n\0junk", 16) + std::string(5000, 'x')); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetFileAttributesA(ini.c_str(), FILE_ATTRIBUTE_NORMAL);
    ASSERT_TRUE(folder.WriteFile("Quorlin.ini", mine));
    HWND main = StartQuorlin();
    ASSERT_NE(nullptr, main);
    // A posted command runs only once start-up is over: then the settings have been read.
    PostMessageA(main, WM_COMMAND, 219, 0);  // timer action 18, saved at once
    ASSERT_TRUE(wt::WaitFor([&] { return IniValue("Timer", "Action") == "18"; }, kWait));
    c.harm();
    PostMessageA(main, WM_COMMAND, 220, 0);  // timer action 19: saves the settings
    ASSERT_TRUE(wt::Answers(main));
    // A message box may tell of a file that cannot be written; the program runs on.
    if (HWND box = FindWindowA("#32770", nullptr)) PostMessageA(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(wt::Answers(main));
    EXPECT_TRUE(quorlin.Running());
    PostMessageA(main, WM_CLOSE, 0, 0);
    ASSERT_TRUE(quorlin.WaitExit(kWait));
    // Deleted or spoilt, the file holds the settings Quorlin had in memory. A read-only file
    // keeps what it held on Windows; under Wine as root the attribute does not stop a write.
    EXPECT_EQ("42", IniValue("Timer", "MinToAction")) << folder.ReadFile("Quorlin.ini");
    if (std::string(c.what) != "read-only") {
      EXPECT_EQ("19", IniValue("Timer", "Action"));
    }
    SetFileAttributesA(ini.c_str(), FILE_ATTRIBUTE_NORMAL);
    ASSERT_NE(nullptr, StartQuorlin()) << "the next start";
    PostMessageA(FindWindowA(QUORLIN_WINDOW_CLASS, QUORLIN_WINDOW_TITLE), WM_CLOSE, 0, 0);
    ASSERT_TRUE(quorlin.WaitExit(kWait));
  }
}

// No message boxes of any process are up: a storm would leave some.
bool NoMessageBox() { return FindWindowA("#32770", nullptr) == nullptr; }

// A backup tool, a virus scanner or an editor saving the file may hold it for a moment
// without sharing: that is no missing file, and the user's settings are not replaced.
TEST_F(QuorlinFaults, ASettingsFileHeldByAnotherProgramIsNotReplaced) {
  const std::string ini = folder.Path() + "Quorlin.ini";
  ASSERT_TRUE(folder.WriteFile("Quorlin.ini", "[Main]\r\nLang=\r\nWarningOnClose=False\r\n[Timer]\r\nMinToAction=42\r\n"));
  HWND main = StartQuorlin();
  ASSERT_NE(nullptr, main);
  PostMessageA(main, WM_COMMAND, 219, 0);  // timer action 18, saved at once
  ASSERT_TRUE(wt::WaitFor([&] { return IniValue("Timer", "Action") == "18"; }, kWait));

  // The save writes key after key: the file is free once the last of them is in.
  HANDLE held = INVALID_HANDLE_VALUE;
  ASSERT_TRUE(wt::WaitFor([&] {
    held = CreateFileA(ini.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    return held != INVALID_HANDLE_VALUE;
  }, kWait));
  // Sent, so that it returns once handled: a box would hold it until the time-out.
  DWORD_PTR result = 0;
  EXPECT_NE(0, SendMessageTimeoutA(main, WM_COMMAND, 220, 0, SMTO_ABORTIFHUNG, 5000, &result));  // saves
  EXPECT_TRUE(NoMessageBox());
  CloseHandle(held);
  EXPECT_EQ("42", IniValue("Timer", "MinToAction")) << folder.ReadFile("Quorlin.ini");

  PostMessageA(main, WM_COMMAND, 220, 0);  // released, the next save is stored
  EXPECT_TRUE(wt::WaitFor([&] { return IniValue("Timer", "Action") == "19"; }, kWait));
  EXPECT_EQ("42", IniValue("Timer", "MinToAction"));
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(quorlin.WaitExit(kWait));
}

TEST_F(QuorlinFaults, APlayerKilledWhileTheWorkersAndTheWebRemoteAreBusyAndStartedAgain) {
  wt::UseSockets();
  const int port = wt::FreePort();
  ASSERT_TRUE(folder.WriteFile("Quorlin.ini",
                               "[Main]\r\nLang=\r\nWarningOnClose=False\r\nAutoSavePls=True\r\n"
                               "[Hot Info]\r\nShowWinampStatus=True\r\nShowInfoOnPlay=True\r\n"
                               "[Timer]\r\nAutoSavePlsTime=1\r\n" + RemoteSettings(port)));
  HWND main = StartQuorlin();
  ASSERT_NE(nullptr, main);
  HWND window = StartPlayer();
  ASSERT_NE(nullptr, window);
  PostMessageA(window, WM_COMMAND, 40045, 0);  // play
  ASSERT_TRUE(wt::TrayShows("Play", 5000));
  EXPECT_NE(std::string::npos, StatusPage(port, kWait).find("Played"));

  // Killed, not closed, while a browser keeps asking: the window goes away between two of
  // the watcher's looks and in the middle of the remote's questions.
  std::atomic<bool> browsing{true};
  std::thread browser([&] {
    while (browsing) StatusPage(port, kWait);
  });
  player.Kill();
  EXPECT_TRUE(wt::TrayShows("Main", 5000));
  wt::WaitFor([] { return false; }, 3000);  // three more looks of the watcher
  browsing = false;
  browser.join();
  EXPECT_TRUE(NoMessageBox()) << "a player gone is no error to report";
  EXPECT_TRUE(wt::Answers(main));
  const std::string without = StatusPage(port, kWait);
  EXPECT_NE(std::string::npos, without.find("Not runned")) << without;

  window = StartPlayer();
  ASSERT_NE(nullptr, window);
  PostMessageA(window, WM_COMMAND, 40045, 0);
  EXPECT_TRUE(wt::TrayShows("Play", 5000));
  EXPECT_NE(std::string::npos, StatusPage(port, kWait).find("Played"));
  PostMessageA(main, kExecAction, 3, 0);  // stop, through Quorlin
  EXPECT_TRUE(wt::TrayShows("Stop", 5000));
  EXPECT_TRUE(NoMessageBox());
}

// The playlist page of a huge, long-lined or binary playlist file: bounded, and the program runs
// on. No player runs, so the file stays as the test wrote it.
TEST_F(QuorlinFaults, HugeLongLinedOrBinaryPlaylistFilesGiveABoundedPage) {
  wt::UseSockets();
  const int port = wt::FreePort();
  ASSERT_TRUE(folder.WriteFile("Quorlin.ini", "[Main]\r\nLang=\r\nWarningOnClose=False\r\nWinAmpPath=" + folder.Path() +
                                                  "\r\n" + RemoteSettings(port)));
  HWND main = StartQuorlin();
  ASSERT_NE(nullptr, main);
  ASSERT_TRUE(RemoteAnswers(port));

  std::string fifty;  // 50 MB of ordinary entries, about 420,000 of them
  const std::string entry = "#EXTINF:245,Some Artist - Some Title of a Song\r\nC:\\Music\\Some Artist\\Album\\01.mp3\r\n";
  while (fifty.size() < 50u << 20) fifty += entry;
  std::string binary(8u << 20, '\0');
  std::mt19937 random(7);
  for (char& c : binary) c = static_cast<char>(random());
  const struct {
    const char* what;
    std::string content;
    bool shortened;
  } cases[] = {
      {"50 MB", fifty, true},
      {"one line of 20 MB", "#EXTINF:1," + std::string(20u << 20, 'x'), true},
      {"long lines", [] {
         std::string lines;
         for (int i = 0; i < 100; ++i) lines += "#EXTINF:3," + std::string(100000, '<') + "\r\n";
         return lines;
       }(), false},
      {"binary", binary, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(folder.WriteFile("winamp.m3u", c.content));
    DWORD asked = GetTickCount();
    const std::string page = Page(port, "/Info", 60000);
    std::printf("[ remote ] /Info of %s: %zu bytes after %lu ms\n", c.what, page.size(), GetTickCount() - asked);
    EXPECT_NE(std::string::npos, page.find("</body></html>")) << "the page did not arrive whole";
    EXPECT_LT(page.size(), 17u << 20);
    EXPECT_EQ(c.shortened, page.find("the rest of the playlist is left out") != std::string::npos);
    EXPECT_TRUE(wt::Answers(main));
  }
  EXPECT_NE(std::string::npos, StatusPage(port, kWait).find("Status"));
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(quorlin.WaitExit(kWait));
}

// A macro that runs itself runs once; one of a million lines, or one that pauses for ten
// minutes, holds neither the tray, the web remote nor the exit.
TEST_F(QuorlinFaults, AMacroThatRunsItselfOrRunsLongHoldsNothing) {
  wt::UseSockets();
  const int port = wt::FreePort();
  ASSERT_TRUE(folder.WriteFile("Quorlin.ini", "[Main]\r\nLang=\r\nWarningOnClose=False\r\n" + RemoteSettings(port)));
  ASSERT_TRUE(folder.WriteFile("Macros.txt", "execaction 22\r\nloopaction 3 22\r\nexecaction 5\r\n"));
  HWND main = StartQuorlin();
  ASSERT_NE(nullptr, main);
  ASSERT_NE(nullptr, StartPlayer());
  PostMessageA(main, kExecAction, 21, 0);
  ASSERT_TRUE(PlayerReceived("WM_COMMAND 40048 0"));
  EXPECT_TRUE(wt::Answers(main));
  wt::WaitFor([] { return false; }, 1000);
  EXPECT_EQ(1u, JournalCount("WM_COMMAND 40048"));

  std::string million;
  for (int i = 0; i < 1000000; ++i) million += i % 2 ? "; a comment\r\n" : "nothing to do\r\n";
  ASSERT_TRUE(folder.WriteFile("Macros.txt", million + "execaction 4\r\nsleep 600000\r\nexecaction 1\r\n"));
  Page(port, "/?c=22", kWait);  // the web remote's macro link
  ASSERT_TRUE(PlayerReceived("WM_COMMAND 40047 0", 60000)) << "the last lines never ran";
  EXPECT_TRUE(wt::Answers(main));
  EXPECT_NE(std::string::npos, StatusPage(port, kWait).find("Status")) << "the web remote waits for the macro";
  PostMessageA(main, kTrayIcon, 0, WM_RBUTTONUP);
  HWND menu = nullptr;
  EXPECT_TRUE(wt::WaitFor([&] { return (menu = FindWindowA("#32768", nullptr)) && IsWindowVisible(menu); }, kWait))
      << "the tray menu did not open";
  PostMessageA(main, WM_CANCELMODE, 0, 0);
  EXPECT_TRUE(NoMessageBox());
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(quorlin.WaitExit(kWait)) << "the exit waited for the macro's pause";
  EXPECT_EQ(0u, JournalCount("WM_COMMAND 40045")) << "the line after the pause ran";
}

// Two tray commands and the web remote's commands at once while the countdown fires, round
// after round: no lock waits on another for ever, and no command is lost.
TEST_F(QuorlinFaults, TrayAndWebCommandsAtOnceWhileATimerFiresDoNotDeadlock) {
  wt::UseSockets();
  const int port = wt::FreePort();
  // A countdown of 0 minutes fires at its first look. Its action 19 turns the volume down 34
  // times (102 steps), which nothing else here does: the count tells each firing apart.
  ASSERT_TRUE(folder.WriteFile("Quorlin.ini", "[Main]\r\nLang=\r\nWarningOnClose=False\r\n"
                                              "[Hot Info]\r\nShowWinampStatus=True\r\nShowInfoOnPlay=True\r\n"
                                              "[Timer]\r\nMinToAction=0\r\nAction=19\r\n" +
                                                  RemoteSettings(port)));
  ASSERT_TRUE(folder.WriteFile("Macros.txt", "execaction 18\r\n"));  // volume up, three steps
  HWND main = StartQuorlin();
  ASSERT_NE(nullptr, main);
  ASSERT_NE(nullptr, StartPlayer());
  ASSERT_TRUE(RemoteAnswers(port));
  constexpr size_t kRounds = 12;
  for (size_t round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    HANDLE go = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    std::thread tray([&] {
      WaitForSingleObject(go, INFINITE);
      PostMessageA(main, WM_COMMAND, 104, 0);  // arm the countdown
      PostMessageA(main, WM_COMMAND, 220, 0);  // timer action 19 again: saves the settings
    });
    std::thread hotkeys([&] {
      WaitForSingleObject(go, INFINITE);
      PostMessageA(main, kExecAction, 21, 0);  // the macro file
      PostMessageA(main, kExecAction, 17, 0);  // volume up
    });
    std::thread web([&] {
      WaitForSingleObject(go, INFINITE);
      Page(port, "/?c=22", kWait);
      Page(port, "/?c=18", kWait);
    });
    SetEvent(go);
    tray.join();
    hotkeys.join();
    web.join();
    CloseHandle(go);
    ASSERT_TRUE(wt::Answers(main)) << "the main window is held";
    ASSERT_TRUE(wt::WaitFor([&] { return JournalCount("WM_COMMAND 40059") == 102 * (round + 1); }, kWait))
        << "the countdown did not fire: " << JournalCount("WM_COMMAND 40059");
    // The countdown disarms itself after its action and a save: let it, before it is armed again.
    wt::WaitFor([] { return false; }, 300);
  }
  // Two macro runs and two volume commands a round, three steps each.
  EXPECT_TRUE(wt::WaitFor([&] { return JournalCount("WM_COMMAND 40058") == 12 * kRounds; }, kWait))
      << JournalCount("WM_COMMAND 40058");
  EXPECT_EQ("19", IniValue("Timer", "Action"));
  EXPECT_TRUE(NoMessageBox());
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(quorlin.WaitExit(kWait));
}

}  // namespace
