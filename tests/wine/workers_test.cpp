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
#include "support/wine_support.h"

namespace {

constexpr DWORD kWait = wt::kProgramWait;
// The watcher looks once a second; the tray and the box follow on the main thread.
constexpr DWORD kFollow = 5000;

// The program's icons by their resource names: in the tests' own resources as well.
const char* const kIconNames[] = {"Main", "Play", "Pause", "Stop"};

using Pixels = std::vector<COLORREF>;

// The pixels of a screen rectangle, as the screen shows them.
Pixels ScreenPixels(const RECT& r) {
  const int width = r.right - r.left, height = r.bottom - r.top;
  Pixels pixels;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels.push_back(GetPixel(memory, x, y));
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

// The colour an icon is mostly painted in (each of the four has its own), drawn at tray size
// over a colour none of them uses.
COLORREF MainColour(const char* name) {
  const COLORREF background = RGB(255, 0, 255);
  HICON icon = LoadIconA(GetModuleHandleA(nullptr), name);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 16, 16);
  HGDIOBJ old = SelectObject(memory, bitmap);
  RECT all{0, 0, 16, 16};
  HBRUSH brush = CreateSolidBrush(background);
  FillRect(memory, &all, brush);
  DeleteObject(brush);
  DrawIconEx(memory, 0, 0, icon, 16, 16, 0, nullptr, DI_NORMAL);
  std::map<COLORREF, int> counts;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      if (COLORREF c = GetPixel(memory, x, y); c != background) ++counts[c];
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  COLORREF best = background;
  int most = 0;
  for (const auto& [colour, count] : counts)
    if (count > most) best = colour, most = count;
  return best;
}

bool Near(COLORREF a, COLORREF b) {
  return std::abs(GetRValue(a) - GetRValue(b)) < 24 && std::abs(GetGValue(a) - GetGValue(b)) < 24 &&
         std::abs(GetBValue(a) - GetBValue(b)) < 24;
}

// Which of the program's icons the notification area shows, by its colour in the right end of
// Wine's taskbar (virtual desktop mode); empty when none.
std::string TrayIcon() {
  static std::map<std::string, COLORREF> colours = [] {
    std::map<std::string, COLORREF> c;
    for (const char* name : kIconNames) c[name] = MainColour(name);
    return c;
  }();
  HWND taskbar = FindWindowA("Shell_TrayWnd", nullptr);
  RECT r;
  if (!taskbar || !GetWindowRect(taskbar, &r)) return "";
  r.left = std::max(r.left, r.right - 120);
  const Pixels pixels = ScreenPixels(r);
  std::string shown;
  size_t most = 0;
  for (const auto& [name, colour] : colours) {
    size_t count = 0;
    for (COLORREF p : pixels) count += Near(p, colour);
    if (count > most) shown = name, most = count;
  }
  return most >= 10 ? shown : "";
}

// Waits for the tray to show `icon`; reports how long it took.
bool TrayShows(const std::string& icon) {
  DWORD start = GetTickCount();
  bool shown = wt::WaitFor([&] { return TrayIcon() == icon; }, kFollow);
  std::cout << "[ tray ] " << icon << (shown ? " after " : " not within ") << GetTickCount() - start << " ms\n";
  return shown;
}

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

// Keeps the screen for a look when QUORLIN_SHOT names a file (a .bmp of the whole screen).
void Shot(const char* what) {
  const char* base = std::getenv("QUORLIN_SHOT");
  if (!base) return;
  RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  const Pixels pixels = ScreenPixels(screen);
  const int width = screen.right, height = screen.bottom;
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = width;
  info.biHeight = -height;
  info.biPlanes = 1;
  info.biBitCount = 24;
  const int stride = (width * 3 + 3) & ~3;
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + stride * height;
  std::string bytes(reinterpret_cast<char*>(&file), sizeof file);
  bytes.append(reinterpret_cast<char*>(&info), sizeof info);
  for (int y = 0; y < height; ++y) {
    std::string row(stride, '\0');
    for (int x = 0; x < width; ++x) {
      COLORREF c = pixels[y * width + x];
      row[x * 3] = static_cast<char>(GetBValue(c));
      row[x * 3 + 1] = static_cast<char>(GetGValue(c));
      row[x * 3 + 2] = static_cast<char>(GetRValue(c));
    }
    bytes += row;
  }
  HANDLE out = CreateFileA((std::string(base) + "-" + what + ".bmp").c_str(), GENERIC_WRITE, 0, nullptr,
                           CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(out, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(out);
}

class QuorlinWorkersTest : public wt::QuorlinFixture {
 protected:
  void ClosePlayer() {
    if (HWND window = FindWindowA("Winamp v1.x", nullptr)) PostMessageA(window, WM_COMMAND, 40001, 0);
    player.WaitExit(kWait);
  }
  std::string Journal() const { return folder.ReadFile("journal.txt"); }
};

TEST_F(QuorlinWorkersTest, ThePlaylistIsSavedAtStartAndNotAgainWithinItsPeriod) {
  ASSERT_NE(nullptr, StartPlayer());
  // The auto-save every minute; the keys not written take their built-in defaults.
  ASSERT_TRUE(folder.WriteFile("Quorlin.ini", "[Main]\r\nLang=\r\nAutoSavePls=True\r\n[Timer]\r\nAutoSavePlsTime=1\r\n"));
  ASSERT_NE(nullptr, StartQuorlin());
  EXPECT_TRUE(PlayerReceived("WM_USER 0 120"));
  EXPECT_TRUE(wt::WaitFor([&] { return folder.Exists("winamp.m3u"); }, kWait));
  Sleep(3000);
  EXPECT_EQ(1u, JournalCount("WM_USER 0 120")) << Journal();
}

TEST_F(QuorlinWorkersTest, TheTrayIconFollowsThePlayer) {
  ASSERT_TRUE(folder.WriteFile("Quorlin.ini", "[Hot Info]\r\nShowWinampStatus=True\r\nShowInfoOnPlay=False\r\n"));
  ASSERT_NE(nullptr, StartQuorlin());
  EXPECT_TRUE(TrayShows("Main"));
  HWND playerWindow = StartPlayer();
  ASSERT_NE(nullptr, playerWindow);
  EXPECT_TRUE(TrayShows("Stop"));
  SendMessageA(playerWindow, WM_COMMAND, 40045, 0);
  EXPECT_TRUE(TrayShows("Play"));
  Shot("tray-play");
  SendMessageA(playerWindow, WM_COMMAND, 40046, 0);
  EXPECT_TRUE(TrayShows("Pause"));
  SendMessageA(playerWindow, WM_COMMAND, 40047, 0);
  EXPECT_TRUE(TrayShows("Stop"));
  ClosePlayer();
  EXPECT_TRUE(TrayShows("Main"));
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
  Shot("title");
}

TEST_F(QuorlinWorkersTest, ACountdownDisarmedSendsNothingAndOneArmedStopsThePlayerAfterAMinute) {
  ASSERT_NE(nullptr, StartPlayer());
  ASSERT_TRUE(folder.WriteFile("Quorlin.ini", "[Main]\r\nLang=\r\n[Font]\r\nCycle=2000\r\n"
                                                  "[Timer]\r\nMinToAction=1\r\nAction=4\r\n"));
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
  // The disarmed countdown would have stopped the player a second earlier.
  Sleep(2500);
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
