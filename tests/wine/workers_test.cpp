// The background workers in the real Quorlin.exe beside the substitute player: the playlist
// auto-save, the tray icon following the player, the new title in the hot-info box, and the
// countdown timer armed from the tray menu.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "quorlin_wire.h"
#include "support/quorlin_fixture.h"
#include "support/screen.h"
#include "support/wine_support.h"

namespace {

constexpr DWORD kWait = wt::kProgramWait;
// The watcher looks once a second; the tray and the box follow on the main thread.
constexpr DWORD kFollow = 5000;

// The width of the hot-info box for a one-line text with the template's font (Comic Sans MS,
// height 32, width 0): the text's measured width and 16 on either side.
int BoxWidthFor(const std::string& text) {
  HFONT font = CreateFontA(32, 0, 0, 0, FW_DONTCARE, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0, "Comic Sans MS");
  HDC dc = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  RECT r{0, 0, 0, 0};
  DrawTextExA(dc, const_cast<char*>(text.c_str()), -1, &r,
              DT_NOPREFIX | DT_EXTERNALLEADING | DT_EXPANDTABS | DT_CENTER | DT_CALCRECT, nullptr);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(font);
  return r.right + 32;
}

class QuorlinWorkersTest : public wt::QuorlinFixture {
 protected:
  void ClosePlayer() {
    if (HWND window = FindWindowA("Winamp v1.x", nullptr)) PostMessageA(window, WM_COMMAND, 40001, 0);
    player.WaitExit(kWait);
  }
  std::string Journal() const { return folder.ReadFile("journal.txt"); }
  // Waits for `count` more passes of the watcher (a status query each): the program's own
  // once-a-second clock, which the other workers keep too, however slow the machine.
  bool WatcherPasses(size_t count) {
    const size_t before = JournalCount("WM_USER 0 104");
    return wt::WaitFor([&] { return JournalCount("WM_USER 0 104") >= before + count; }, kWait);
  }
};

TEST_F(QuorlinWorkersTest, ThePlaylistIsSavedAtStartAndNotAgainWithinItsPeriod) {
  ASSERT_NE(nullptr, StartPlayer());
  // The auto-save every minute; the keys not written take their built-in defaults.
  ASSERT_TRUE(folder.WriteFile("Quorlin.ini", "[Main]\r\nLang=\r\nAutoSavePls=True\r\n[Timer]\r\nAutoSavePlsTime=1\r\n"
                                              "[Hot Info]\r\nShowWinampStatus=True\r\n"));
  ASSERT_NE(nullptr, StartQuorlin());
  EXPECT_TRUE(PlayerReceived("WM_USER 0 120"));
  EXPECT_TRUE(wt::WaitFor([&] { return folder.Exists("winamp.m3u"); }, kWait));
  EXPECT_TRUE(WatcherPasses(3));
  EXPECT_EQ(1u, JournalCount("WM_USER 0 120")) << Journal();
}

TEST_F(QuorlinWorkersTest, TheTrayIconFollowsThePlayer) {
  ASSERT_TRUE(folder.WriteFile("Quorlin.ini", "[Hot Info]\r\nShowWinampStatus=True\r\nShowInfoOnPlay=False\r\n"));
  ASSERT_NE(nullptr, StartQuorlin());
  EXPECT_TRUE(wt::TrayShows("Main", kFollow));
  HWND playerWindow = StartPlayer();
  ASSERT_NE(nullptr, playerWindow);
  EXPECT_TRUE(wt::TrayShows("Stop", kFollow));
  SendMessageA(playerWindow, WM_COMMAND, 40045, 0);
  EXPECT_TRUE(wt::TrayShows("Play", kFollow));
  wt::Shot("tray-play");
  SendMessageA(playerWindow, WM_COMMAND, 40046, 0);
  EXPECT_TRUE(wt::TrayShows("Pause", kFollow));
  SendMessageA(playerWindow, WM_COMMAND, 40047, 0);
  EXPECT_TRUE(wt::TrayShows("Stop", kFollow));
  ClosePlayer();
  EXPECT_TRUE(wt::TrayShows("Main", kFollow));
}

TEST_F(QuorlinWorkersTest, ANewTrackTitleFadesInButNotTheEntryPlayingAtStart) {
  const std::string second = "Second Entry - Seen By The Watcher";
  ASSERT_TRUE(folder.WriteFile("list.m3u", "#EXTM3U\r\n#EXTINF:200,First Entry\r\nC:\\Music\\1.mp3\r\n"
                                               "#EXTINF:200," + second + "\r\nC:\\Music\\2.mp3\r\n"));
  HWND playerWindow = StartPlayer("/playlist:" + folder.Path() + "list.m3u");
  ASSERT_NE(nullptr, playerWindow);
  SendMessageA(playerWindow, WM_COMMAND, 40045, 0);
  HWND main = StartQuorlin();
  ASSERT_NE(nullptr, main);
  // Two passes of the watcher have read the first entry's title.
  ASSERT_TRUE(wt::WaitFor([&] { return JournalCount("WM_USER 0 212") >= 2; }, kWait));
  EXPECT_FALSE(IsWindowVisible(main)) << "the entry at the remembered position 0 was shown";

  SendMessageA(playerWindow, WM_COMMAND, 40048, 0);
  ASSERT_TRUE(wt::WaitFor([&] { return IsWindowVisible(main) != FALSE; }, kFollow)) << "no title appeared";
  RECT box;
  EXPECT_TRUE(wt::WaitFor([&] { return GetWindowRect(main, &box) && box.right - box.left == BoxWidthFor(second); }, kWait))
      << "a box " << box.right - box.left << " wide, not " << BoxWidthFor(second) << " for the title";
  Sleep(300);
  wt::Shot("title");
}

TEST_F(QuorlinWorkersTest, ACountdownDisarmedSendsNothingAndOneArmedStopsThePlayerAfterAMinute) {
  ASSERT_NE(nullptr, StartPlayer());
  ASSERT_TRUE(folder.WriteFile("Quorlin.ini", "[Main]\r\nLang=\r\n[Font]\r\nCycle=2000\r\n"
                                                  "[Timer]\r\nMinToAction=1\r\nAction=4\r\n"
                                                  "[Hot Info]\r\nShowWinampStatus=True\r\n"));
  HWND main = StartQuorlin();
  ASSERT_NE(nullptr, main);
  // The first playlist save comes after the settings are loaded. From then on only a save of
  // the settings puts the value held in memory back.
  ASSERT_TRUE(PlayerReceived("WM_USER 0 120"));
  const std::string ini = folder.Path() + "Quorlin.ini";
  ASSERT_TRUE(WritePrivateProfileStringA("Font", "Cycle", "777", ini.c_str()));

  PostMessageA(main, WM_COMMAND, 104, 0);  // armed ...
  PostMessageA(main, WM_COMMAND, 104, 0);  // ... and disarmed at once
  Sleep(1000);
  const DWORD armed = GetTickCount();
  PostMessageA(main, WM_COMMAND, 104, 0);

  ASSERT_TRUE(PlayerReceived("WM_COMMAND 40047 0", 75000));
  const DWORD after = GetTickCount() - armed;
  std::cout << "[ countdown ] the player stopped " << after << " ms after the arming\n";
  EXPECT_GE(after, 59000u);
  EXPECT_TRUE(wt::WaitFor([&] { return IniValue("Font", "Cycle") == "2000"; }, kWait));
  // The disarmed countdown would have stopped the player a second earlier, or later.
  EXPECT_TRUE(WatcherPasses(3));
  EXPECT_EQ(1u, JournalCount("WM_COMMAND 40047")) << Journal();
}

TEST_F(QuorlinWorkersTest, ATimerHeldByItsMessageBoxDoesNotHoldTheExit) {
  // No player: the timer's action shows "Cannot find Winamp handle" on the timer's thread.
  ASSERT_TRUE(folder.WriteFile("Quorlin.ini", "[Main]\r\nLang=\r\n[Timer]\r\nMinToAction=0\r\nAction=4\r\n"));
  HWND main = StartQuorlin();
  ASSERT_NE(nullptr, main);
  PostMessageA(main, WM_COMMAND, 104, 0);
  HWND box = wt::WaitForWindow("#32770", "Error !!!", kWait);
  ASSERT_NE(nullptr, box);
  EXPECT_EQ(quorlin.Id(), wt::ProcessOf(box));

  const DWORD asked = GetTickCount();
  PostMessageA(main, WM_CLOSE, 0, 0);
  DWORD code = 1;
  ASSERT_TRUE(quorlin.WaitExit(kWait, &code)) << "the exit waits for the box";
  std::cout << "[ exit ] " << GetTickCount() - asked << " ms with the box open\n";
  EXPECT_EQ(0u, code);
}

}  // namespace

namespace {

BOOL CALLBACK KeepShownTooltip(HWND window, LPARAM data) {
  char cls[32] = {};
  GetClassNameA(window, cls, sizeof cls);
  if (std::string(cls) != "tooltips_class32" || !IsWindowVisible(window)) return TRUE;
  *reinterpret_cast<HWND*>(data) = window;
  return FALSE;
}

// A shown tooltip window, of whichever process; null when none is up.
HWND ShownTooltip() {
  HWND found = nullptr;
  EnumWindows(KeepShownTooltip, reinterpret_cast<LPARAM>(&found));
  return found;
}

// The tooltip of the icon at the right end of Wine's taskbar, as the pointer resting on it shows
// it: asked of the tooltip window itself (another process's window text is only its caption).
std::wstring TrayTooltip() {
  HWND taskbar = FindWindowA("Shell_TrayWnd", nullptr);
  RECT r;
  if (!taskbar || !GetWindowRect(taskbar, &r)) return L"";
  SetCursorPos(r.left + 300, r.top - 200);
  wt::WaitFor([] { return ShownTooltip() == nullptr; }, 2000);
  SetCursorPos(r.right - 12, (r.top + r.bottom) / 2);
  HWND tip = nullptr;
  if (!wt::WaitFor([&] { return (tip = ShownTooltip()) != nullptr; }, 3000)) return L"";
  wchar_t text[256] = {};
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(tip, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000, &copied);
  return text;
}

bool TooltipBecomes(const std::wstring& expected, DWORD milliseconds) {
  std::wstring last;
  const bool shown = wt::WaitFor([&] { return (last = TrayTooltip()) == expected; }, milliseconds);
  if (!shown) std::wcout << L"[ tooltip ] " << last << std::endl;
  return shown;
}

// In Wine a tooltip about to show can be dropped when the tip changes under the pointer (seen on
// the first look after a change); the new text then shows on the pointer's next visit, and each
// visit takes a few seconds. A look at the tooltip therefore gets a few visits.
constexpr DWORD kHovers = 20000;

// The Russian texts on this Western system: the timer's line is the language file's.
TEST_F(QuorlinWorkersTest, TheTooltipFollowsTheTrackAndAnArmedCountdownInTheLanguagesTexts) {
  ASSERT_TRUE(CreateDirectoryA((folder.Path() + "Lang").c_str(), nullptr));
  ASSERT_TRUE(folder.CopyIn("Lang\\RusLang.lng", "Lang\\RusLang.lng"));
  ASSERT_TRUE(folder.WriteFile("Quorlin.ini", "[Main]\r\nLang=RusLang.lng\r\n[Hot Info]\r\nShowWinampStatus=True\r\n"
                                              "[Timer]\r\nMinToAction=5\r\nAction=5\r\n"));
  ASSERT_TRUE(folder.WriteFile("list.m3u", "#EXTM3U\r\n#EXTINF:200,First Entry\r\nC:\\Music\\1.mp3\r\n"
                                           "#EXTINF:200,Second Entry\r\nC:\\Music\\2.mp3\r\n"));
  HWND main = StartQuorlin();
  ASSERT_NE(nullptr, main);
  EXPECT_TRUE(TooltipBecomes(L"Quorlin", kHovers)) << "no player";

  HWND playerWindow = StartPlayer("/playlist:" + folder.Path() + "list.m3u");
  ASSERT_NE(nullptr, playerWindow);
  SendMessageA(playerWindow, WM_COMMAND, 40045, 0);
  EXPECT_TRUE(TooltipBecomes(L"1. First Entry", kHovers));
  SendMessageA(playerWindow, WM_COMMAND, 40048, 0);
  EXPECT_TRUE(TooltipBecomes(L"2. Second Entry", kHovers));

  // "Следующий трек через 5 мин": Next Track (timer action 5) in 5 minutes.
  PostMessageA(main, WM_COMMAND, 104, 0);
  EXPECT_TRUE(TooltipBecomes(L"2. Second Entry\n\x0421\x043B\x0435\x0434\x0443\x044E\x0449\x0438\x0439 "
                             L"\x0442\x0440\x0435\x043A \x0447\x0435\x0440\x0435\x0437 5 \x043C\x0438\x043D",
                             kHovers));
  wt::Shot("tooltip");
  PostMessageA(main, WM_COMMAND, 104, 0);
  EXPECT_TRUE(TooltipBecomes(L"2. Second Entry", kHovers));
}

// Without the watcher, the pointer resting on the icon brings the tooltip up to date.
TEST_F(QuorlinWorkersTest, WithoutTheWatcherHoveringBringsTheTooltipUpToDate) {
  ASSERT_TRUE(folder.WriteFile("Quorlin.ini", "[Main]\r\nLang=\r\n[Hot Info]\r\nShowWinampStatus=False\r\n"
                                              "ShowInfoOnPlay=False\r\n"));
  ASSERT_TRUE(folder.WriteFile("list.m3u", "#EXTM3U\r\n#EXTINF:200,First Entry\r\nC:\\Music\\1.mp3\r\n"
                                           "#EXTINF:200,Second Entry\r\nC:\\Music\\2.mp3\r\n"));
  HWND playerWindow = StartPlayer("/playlist:" + folder.Path() + "list.m3u");
  ASSERT_NE(nullptr, playerWindow);
  ASSERT_NE(nullptr, StartQuorlin());
  EXPECT_TRUE(TooltipBecomes(L"1. First Entry", kHovers));
  SendMessageA(playerWindow, WM_COMMAND, 40048, 0);
  EXPECT_TRUE(TooltipBecomes(L"2. Second Entry", kHovers));
  ClosePlayer();
  EXPECT_TRUE(TooltipBecomes(L"Quorlin", kHovers));
}

}  // namespace
