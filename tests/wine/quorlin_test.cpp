// Quorlin.exe started for real in a program folder of its own, beside the substitute player:
// what it writes, what the player receives, what the screen shows.
#include <gtest/gtest.h>
#include <windows.h>
#include <shellapi.h>

#include <atomic>
#include <functional>
#include <set>
#include <thread>
#include <string>

#include "core/hook_loader_win.h"
#include "quorlin_wire.h"
#include "support/input.h"
#include "support/quorlin_fixture.h"
#include "support/wine_support.h"

namespace {

constexpr UINT kTrayIcon = WM_TRAYICON;
constexpr UINT kExecAction = WM_EXECACTION;
constexpr DWORD kWait = wt::kProgramWait;

// The names of the hook library files in the temporary folder.
std::set<std::string> HookFiles() {
  std::set<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((TempFolderPath() + "QLHook*.dll").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do names.insert(found.cFileName);
  while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}

bool FileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

class QuorlinTest : public wt::QuorlinFixture {};

TEST_F(QuorlinTest, FirstStartWritesTheTemplateAndASecondStartEndsAtOnce) {
  HWND main = StartQuorlin();
  ASSERT_NE(nullptr, main);
  std::string ini;
  EXPECT_TRUE(wt::WaitFor([&] { return (ini = folder.ReadFile("Quorlin.ini")).size() == 980; }, kWait))
      << ini.size() << " bytes";
  EXPECT_EQ(0u, ini.find("[Main]\r\nWinAmpPath=\r\nHideProgram=True\r\n")) << ini;
  EXPECT_FALSE(IsWindowVisible(main));

  wt::Process second;
  ASSERT_TRUE(second.Start(folder.Path() + "Quorlin.exe", "", folder.Path()));
  DWORD code = 1;
  ASSERT_TRUE(second.WaitExit(kWait, &code));
  EXPECT_EQ(0u, code);
  EXPECT_EQ(main, FindWindowA(QUORLIN_WINDOW_CLASS, QUORLIN_WINDOW_TITLE));
}

TEST_F(QuorlinTest, AHookLibraryThatCannotBeWrittenEndsTheProgramAfterItsMessage) {
  // A temporary folder that does not exist: the hook library cannot be written there.
  ASSERT_TRUE(quorlin.Start(folder.Path() + "Quorlin.exe", "", folder.Path(),
                            {"TMP=" + folder.Path() + "missing\\", "TEMP=" + folder.Path() + "missing\\"}));
  HWND box = wt::WaitForWindow("#32770", "Error !!!", kWait);
  ASSERT_NE(nullptr, box) << "no error box";
  EXPECT_EQ("Cannot load library", wt::MessageBoxText(box));
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  DWORD code = 1;
  ASSERT_TRUE(quorlin.WaitExit(kWait, &code));
  EXPECT_EQ(0u, code);
}

TEST_F(QuorlinTest, CloseSavesTheSettingsAndDeletesTheHookFile) {
  // Hook files of earlier runs that some process still has loaded stay; this run numbers its own.
  for (const std::string& stale : HookFiles()) DeleteFileA((TempFolderPath() + stale).c_str());
  const std::set<std::string> held = HookFiles();
  HWND main = StartQuorlin();
  ASSERT_NE(nullptr, main);
  std::string written;
  ASSERT_TRUE(wt::WaitFor(
      [&] {
        for (const std::string& name : HookFiles())
          if (!held.count(name)) written = name;
        return !written.empty();
      },
      kWait));

  // The hook is written after the settings are loaded. A value only the save at shutdown
  // can bring back:
  ASSERT_TRUE(WritePrivateProfileStringA("Timer", "MinToAction", "77", (folder.Path() + "Quorlin.ini").c_str()));
  PostMessageA(main, WM_CLOSE, 0, 0);
  DWORD code = 1;
  ASSERT_TRUE(quorlin.WaitExit(kWait, &code));
  EXPECT_EQ(0u, code);
  EXPECT_EQ("1", IniValue("Timer", "MinToAction"));
  EXPECT_FALSE(FileExists(TempFolderPath() + written)) << written;
}

TEST_F(QuorlinTest, ActionsChosenInTheTrayMenuAreStoredAtOnce) {
  HWND main = StartQuorlin();
  ASSERT_NE(nullptr, main);
  PostMessageA(main, WM_COMMAND, 220, 0);
  EXPECT_TRUE(wt::WaitFor([&] { return IniValue("Timer", "Action") == "19"; }, kWait));
  PostMessageA(main, WM_COMMAND, 201, 0);
  EXPECT_TRUE(wt::WaitFor([&] { return IniValue("Timer", "Action") == "20"; }, kWait));
}

TEST_F(QuorlinTest, HotkeyMessagesRunTheirActionsOnThePlayer) {
  HWND main = StartQuorlin();
  ASSERT_NE(nullptr, main);
  ASSERT_NE(nullptr, StartPlayer());

  // Only the low bytes count: 0x104 is index 4, next track; 0x105 is index 5, close the player.
  PostMessageA(main, kExecAction, 0x104, 0);
  EXPECT_TRUE(PlayerReceived("WM_COMMAND 40048 0"));
  PostMessageA(main, kExecAction, 0x105, 0x100);
  EXPECT_TRUE(PlayerReceived("WM_COMMAND 40001 0"));
  EXPECT_TRUE(player.WaitExit(kWait));
}

TEST_F(QuorlinTest, TrayLeftClickPlaysAndPauses) {
  HWND main = StartQuorlin();
  ASSERT_NE(nullptr, main);
  HWND player = StartPlayer();
  ASSERT_NE(nullptr, player);

  PostMessageA(main, kTrayIcon, 0, WM_LBUTTONUP);
  EXPECT_TRUE(PlayerReceived("WM_COMMAND 40045 0"));
  EXPECT_TRUE(wt::WaitFor([&] { return SendMessageA(player, WM_USER, 0, 104) == 1; }, kWait));
  PostMessageA(main, kTrayIcon, 0, WM_LBUTTONUP);
  EXPECT_TRUE(wt::WaitFor([&] { return SendMessageA(player, WM_USER, 0, 104) == 3; }, kWait));
}

TEST_F(QuorlinTest, WindowsKeyHotkeysReachThePlayer) {
  ASSERT_NE(nullptr, StartQuorlin());
  ASSERT_NE(nullptr, StartPlayer());
  wt::FocusWindow focus;

  focus.WindowsKeyWith('E');  // not a hotkey
  focus.WindowsKeyWith('B');  // next track
  ASSERT_TRUE(PlayerReceived("WM_COMMAND 40048 0"));
  std::string journal = folder.ReadFile("journal.txt");
  EXPECT_EQ(std::string::npos, journal.find("WM_COMMAND 40045")) << journal;
  EXPECT_EQ(1u, [&] {
    size_t count = 0;
    for (size_t at = journal.find("WM_COMMAND"); at != std::string::npos; at = journal.find("WM_COMMAND", at + 1))
      ++count;
    return count;
  }()) << "Windows+E must not reach the player: " << journal;
}

TEST_F(QuorlinTest, HotInfoFadesInHoldsAndDisappears) {
  HWND main = StartQuorlin();
  ASSERT_NE(nullptr, main);
  ASSERT_NE(nullptr, StartPlayer());
  // The generated settings hold the box for Cycle=2000 ms.
  PostMessageA(main, kExecAction, 16, 0);  // index 16: the program's own track information
  ASSERT_TRUE(wt::WaitFor([&] { return IsWindowVisible(main) != FALSE; }, kWait)) << "the box never appeared";
  BYTE alpha = 0;
  DWORD flags = 0;
  EXPECT_TRUE(wt::WaitFor(
      [&] { return GetLayeredWindowAttributes(main, nullptr, &alpha, &flags) && (flags & LWA_ALPHA) && alpha == 255; },
      kWait))
      << "the box did not fade in fully";
  // The box is the main window itself: a top-most tool window, never a taskbar button.
  EXPECT_TRUE(GetWindowLongA(main, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  EXPECT_TRUE(GetWindowLongA(main, GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_TRUE(wt::WaitFor([&] { return !IsWindowVisible(main); }, 30000)) << "the box never went away";
}

TEST_F(QuorlinTest, RightClickOpensTheTrayMenuWithTheLanguageItemSizes) {
  // English texts and the built-in item size: 170 pixels wide.
  ASSERT_TRUE(folder.WriteFile("Quorlin.ini", "[Main]\r\nLang=\r\n"));
  HWND main = StartQuorlin();
  ASSERT_NE(nullptr, main);

  PostMessageA(main, kTrayIcon, 0, WM_RBUTTONUP);
  HWND menu = nullptr;
  ASSERT_TRUE(wt::WaitFor([&] { return (menu = FindWindowA("#32768", nullptr)) && IsWindowVisible(menu); }, kWait));
  RECT frame;
  GetWindowRect(menu, &frame);
  EXPECT_GE(frame.right - frame.left, 170);
  // The system adds a check-mark column to owner-drawn items, and the frame.
  EXPECT_LE(frame.right - frame.left, 170 + GetSystemMetrics(SM_CXMENUCHECK) + 8);
  // Nine items: six of 25 pixels, three separators of 1.
  EXPECT_GE(frame.bottom - frame.top, 6 * 25 + 3);
  EXPECT_LE(frame.bottom - frame.top, 6 * 25 + 3 + 8);

  PostMessageA(main, WM_CANCELMODE, 0, 0);
  EXPECT_TRUE(wt::WaitFor([&] { return !IsWindowVisible(menu); }, kWait));
}

}  // namespace

// ---------------------------------------------------------------- the main window's routing

TEST_F(QuorlinTest, MessagesFromOtherProcessesCannotHandItPointers) {
  HWND main = StartQuorlin();
  ASSERT_NE(nullptr, main);
  // The main-thread wake-up carries nothing: junk in its parameters is never looked at.
  for (LPARAM junk : {LPARAM(0xDEADBEEF), LPARAM(1), LPARAM(-1)}) PostMessageA(main, WM_MAINTHREADCALL, 7, junk);
  // Timers other than the hot-info timer are not the program's.
  PostMessageA(main, WM_TIMER, 1234, 0);
  ASSERT_TRUE(wt::Answers(main));
  EXPECT_TRUE(quorlin.Running());
  EXPECT_FALSE(IsWindowVisible(main));
  PostMessageA(main, WM_COMMAND, 220, 0);  // and it still does its work
  EXPECT_TRUE(wt::WaitFor([&] { return IniValue("Timer", "Action") == "19"; }, kWait));
}

TEST_F(QuorlinTest, CloseAsksFirstWhenSetAndNoKeepsItRunning) {
  ASSERT_TRUE(folder.WriteFile("Quorlin.ini", "[Main]\r\nLang=\r\nWarningOnClose=True\r\n"));
  HWND main = StartQuorlin();
  ASSERT_NE(nullptr, main);

  PostMessageA(main, WM_COMMAND, 6, 0);
  HWND question = wt::WaitForWindow("#32770", "Warning !!!", kWait);
  ASSERT_NE(nullptr, question);
  EXPECT_EQ("Close programm ?", wt::MessageBoxText(question));
  PostMessageA(question, WM_COMMAND, IDNO, 0);
  ASSERT_TRUE(wt::WaitFor([&] { return !IsWindow(question); }, kWait));
  ASSERT_TRUE(wt::Answers(main));
  EXPECT_TRUE(quorlin.Running());

  PostMessageA(main, WM_COMMAND, 6, 0);
  question = wt::WaitForWindow("#32770", "Warning !!!", kWait);
  ASSERT_NE(nullptr, question);
  PostMessageA(question, WM_COMMAND, IDYES, 0);
  DWORD code = 1;
  EXPECT_TRUE(quorlin.WaitExit(kWait, &code));
  EXPECT_EQ(0u, code);
}

TEST_F(QuorlinTest, CloseWithoutTheQuestionWhenItIsOff) {
  ASSERT_TRUE(folder.WriteFile("Quorlin.ini", "[Main]\r\nLang=\r\nWarningOnClose=False\r\n"));
  HWND main = StartQuorlin();
  ASSERT_NE(nullptr, main);
  PostMessageA(main, WM_COMMAND, 6, 0);
  EXPECT_TRUE(quorlin.WaitExit(kWait));
  EXPECT_EQ(nullptr, FindWindowA("#32770", "Warning !!!"));
}

// The NT family cannot hide a program from the task list: the flag only flips in memory and
// reaches the file with the save at shutdown.
TEST_F(QuorlinTest, HideProgramFlipsInMemoryAndIsWrittenAtShutdown) {
  ASSERT_TRUE(folder.WriteFile("Quorlin.ini", "[Main]\r\nLang=\r\nHideProgram=True\r\nWarningOnClose=False\r\n"));
  HWND main = StartQuorlin();
  ASSERT_NE(nullptr, main);
  PostMessageA(main, WM_COMMAND, 2, 0);
  ASSERT_TRUE(wt::Answers(main));  // the posted command has been handled
  EXPECT_EQ("True", IniValue("Main", "HideProgram"));
  EXPECT_EQ(nullptr, FindWindowA("#32770", nullptr)) << "no message on the NT family";
  PostMessageA(main, WM_CLOSE, 0, 0);
  ASSERT_TRUE(quorlin.WaitExit(kWait));
  EXPECT_EQ("False", IniValue("Main", "HideProgram"));
}

TEST_F(QuorlinTest, WithoutAPlayerALeftClickStartsItAndPlayStartsItThenPlays) {
  ASSERT_TRUE(folder.CopyIn("testplayer.exe", "Winamp.exe"));
  const std::string ini = "[Main]\r\nLang=\r\nWinAmpPath=" + folder.Path() + "\r\n";
  ASSERT_TRUE(folder.WriteFile("Quorlin.ini", ini));
  HWND main = StartQuorlin();
  ASSERT_NE(nullptr, main);

  PostMessageA(main, kTrayIcon, 0, WM_LBUTTONUP);
  HWND player = wt::WaitForWindow("Winamp v1.x", nullptr, kWait);
  ASSERT_NE(nullptr, player) << "the click did not start the player";
  ASSERT_TRUE(wt::Answers(main));
  EXPECT_NE(1, SendMessageA(player, WM_USER, 0, 104)) << "a click on no player only starts it";
  SendMessageTimeoutA(player, WM_COMMAND, 40001, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
  ASSERT_TRUE(wt::WaitFor([] { return FindWindowA("Winamp v1.x", nullptr) == nullptr; }, kWait));

  PostMessageA(main, kExecAction, 0, 0);  // action 1, play
  ASSERT_TRUE(wt::Answers(main));  // the main window is not held while the player starts
  player = wt::WaitForWindow("Winamp v1.x", nullptr, kWait);
  ASSERT_NE(nullptr, player);
  EXPECT_TRUE(wt::WaitFor([&] { return SendMessageA(player, WM_USER, 0, 104) == 1; }, kWait))
      << "the new player was not told to play";
  EXPECT_EQ(nullptr, FindWindowA("#32770", nullptr));
  SendMessageTimeoutA(player, WM_COMMAND, 40001, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
}

// A first click with no player where the settings say, in Russian on this Western system: the
// shell's text, the program tried and where to set the folder, under the language's caption.
TEST_F(QuorlinTest, WithoutThePlayerALeftClickTellsThePathTriedInTheLanguagesTexts) {
  ASSERT_TRUE(CreateDirectoryA((folder.Path() + "Lang").c_str(), nullptr));
  ASSERT_TRUE(folder.CopyIn("Lang\\RusLang.lng", "Lang\\RusLang.lng"));
  const std::string playerFolder = folder.Path() + "NoPlayer\\";
  ASSERT_TRUE(folder.WriteFile("Quorlin.ini", "[Main]\r\nLang=RusLang.lng\r\nWinAmpPath=" + playerFolder + "\r\n"));
  HWND main = StartQuorlin();
  ASSERT_NE(nullptr, main);

  PostMessageA(main, kTrayIcon, 0, WM_LBUTTONUP);
  HWND box = nullptr;
  // A box is found as soon as its window exists: its texts follow a moment later.
  ASSERT_TRUE(wt::WaitFor(
      [&] { return (box = FindWindowA("#32770", nullptr)) != nullptr && !wt::MessageBoxWideText(box).empty(); },
      kWait));
  wchar_t caption[64] = {};
  GetWindowTextW(box, caption, 64);
  EXPECT_EQ(std::wstring(L"\x041E\x0448\x0438\x0431\x043A\x0430 !!!"), caption);  // "Ошибка !!!"
  std::wstring path(playerFolder.begin(), playerFolder.end());
  EXPECT_EQ(L"File not found.\r\n\r\n"
            L"\x041F\x043E\x043F\x044B\x0442\x043A\x0430 \x0437\x0430\x043F\x0443\x0441\x043A\x0430:\r\n" +
                path + L"Winamp.exe\r\n\r\n"
                L"\x041F\x0430\x043F\x043A\x0443 \x043F\x043B\x0435\x0435\x0440\x0430 \x043C\x043E\x0436\x043D\x043E "
                L"\x0443\x043A\x0430\x0437\x0430\x0442\x044C \x0432 "
                L"\x041D\x0430\x0441\x0442\x0440\x043E\x0439\x043A\x0430\x0445, \x041F\x0443\x0442\x044C \x043A Winamp.",
            wt::MessageBoxWideText(box));
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(wt::WaitFor([&] { return !IsWindow(box); }, kWait));
}

TEST_F(QuorlinTest, TheTrayIconGoesWithTheProgram) {
  HWND main = StartQuorlin();
  ASSERT_NE(nullptr, main);
  // The shell finds an icon by its window and identifier, whoever asks.
  NOTIFYICONDATAA icon{};
  icon.cbSize = NOTIFYICONDATAA_V1_SIZE;
  icon.hWnd = main;
  icon.uID = 0;
  icon.uFlags = NIF_TIP;
  lstrcpyA(icon.szTip, "Quorlin");
  // Start-up adds the icon just after it has created the window.
  EXPECT_TRUE(wt::WaitFor([&] { return Shell_NotifyIconA(NIM_MODIFY, &icon) != FALSE; }, kWait));
  PostMessageA(main, WM_CLOSE, 0, 0);
  ASSERT_TRUE(quorlin.WaitExit(kWait));
  EXPECT_FALSE(Shell_NotifyIconA(NIM_MODIFY, &icon));
}
