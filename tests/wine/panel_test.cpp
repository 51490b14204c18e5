// The hot button panel of the real Quorlin.exe, opened by a middle click through its hook
// and used with synthesized mouse input, beside the substitute player.
#include <gtest/gtest.h>
#include <windows.h>

#include <tlhelp32.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "platform/message_loop_win.h"
#include "platform/window_class_win.h"
#include "quorlin_wire.h"
#include "support/input.h"
#include "support/quorlin_fixture.h"
#include "support/screen.h"
#include "support/wine_support.h"

namespace {

constexpr DWORD kWait = wt::kProgramWait;
const POINT kClick{500, 300};
const char kFirstLine[] = "1. Quorlin Demo Band - Opening Theme [00:42]";

int ThreadsOf(DWORD process) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return -1;
  int count = 0;
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
    if (entry.th32OwnerProcessID == process) ++count;
  CloseHandle(snapshot);
  return count;
}

// Whether the screen at (x, y) shows the area (sx, sy, w, h) of the program's "Buttons" bitmap
// (this test carries the program's resources).
bool ScreenShowsButtons(int x, int y, int sx, int sy, int w, int h) {
  HBITMAP buttons = LoadBitmapA(GetModuleHandleA(nullptr), "Buttons");
  if (!buttons) return false;
  HDC memory = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(memory, buttons);
  HDC screen = GetDC(nullptr);
  bool same = true;
  for (int j = 0; j < h && same; ++j)
    for (int i = 0; i < w && same; ++i) same = GetPixel(screen, x + i, y + j) == GetPixel(memory, sx + i, sy + j);
  ReleaseDC(nullptr, screen);
  SelectObject(memory, previous);
  DeleteDC(memory);
  DeleteObject(buttons);
  return same;
}

void Send(INPUT in) { SendInput(1, &in, sizeof in); }

INPUT Mouse(POINT at, DWORD flags, DWORD data = 0) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  in.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags;
  in.mi.mouseData = data;
  return in;
}

// Dispatches this thread's messages for a while: the mouse hook runs for this thread's input.
void Pump(DWORD milliseconds) { PumpMessagesFor(milliseconds); }

std::string ClipboardText() {
  std::string text = "<none>";
  if (!OpenClipboard(nullptr)) return text;
  if (HANDLE data = GetClipboardData(CF_TEXT)) {
    if (const char* bytes = static_cast<const char*>(GlobalLock(data))) {
      text = bytes;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

void PutOnClipboard(const std::string& text) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
  GlobalUnlock(memory);
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  SetClipboardData(CF_TEXT, memory);
  CloseClipboard();
}

// A window of this process under the click point, in the foreground: the middle click is
// caught by the hook in this process, as it would be in any program.
class Underlay {
 public:
  Underlay() {
    WindowClassArgs underlay;
    underlay.name = "QuorlinPanelUnderlay";
    underlay.background = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    RegisterWindowClass(underlay);
    window = CreateWindowA(underlay.name, "underlay", WS_POPUP | WS_VISIBLE, 300, 200, 400, 250, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
    SetForegroundWindow(window);
    wt::PumpUntil([&] { return GetForegroundWindow() == window; });
    // Wine runs another process's global hook for this thread only once the thread has seen
    // the hook installed, which the first input event after it does not yet: without this
    // move the first middle click would go to the window unhooked. The pointer rests where
    // the click will be, as a user's does: a position that comes with the click itself can
    // reach Quorlin's GetCursorPos after the click's message.
    Send(Mouse(kClick, 0));
    Pump(300);
  }
  ~Underlay() { DestroyWindow(window); }
  HWND window;
};

class PanelTest : public wt::QuorlinFixture {
 protected:
  HWND Panel() { return FindWindowA(QUORLIN_WINDOW_CLASS, "HotButtonControl"); }
  std::string TickerLine(HWND panel) {
    // Asked, not GetWindowTextA: for another process's window that gives the text the system
    // keeps for the window, which an edit control does not update.
    char text[64] = {};
    SendMessageA(GetWindow(panel, GW_CHILD), WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
  }
  // The ticker shows 14 characters of the track line, its " *** " and the line's start again,
  // moving on: two different views of it (and none of `before`, the line it showed before).
  bool TickerScrolls(HWND panel, const std::string& line, const std::string& before = "") {
    auto tickerOf = [](const std::string& l) { return l.empty() ? l : l + " *** " + l.substr(0, 14); };
    const std::string ticker = tickerOf(line), old = tickerOf(before);
    std::string first;
    return wt::WaitFor(
        [&] {
          std::string shown = TickerLine(panel);
          bool ours = shown.size() == 14 && ticker.find(shown) != std::string::npos &&
                      (old.empty() || old.find(shown) == std::string::npos);
          if (ours && first.empty()) first = shown;
          return ours && shown != first;
        },
        kWait);
  }
  void ClickAt(POINT at, DWORD down, DWORD up) {
    Send(Mouse(at, down));
    Pump(50);
    Send(Mouse(at, up));
    Pump(100);
  }
};

TEST_F(PanelTest, AMiddleClickOpensThePanelWhoseButtonsWheelAndRightClickDriveThePlayer) {
  // No background workers: the threads counted below are the program's and the panel's alone
  // (the workers start late in start-up, perhaps after the first count).
  ASSERT_TRUE(folder.WriteFile("Quorlin.ini", "[Main]\r\nLang=\r\nAutoSavePls=False\r\n[Hot Info]\r\n"
                                              "ShowInfoOnPlay=False\r\nShowWinampStatus=False\r\n"
                                              "ShowPrevNextTrackInfo=False\r\n"));
  ASSERT_NE(nullptr, StartQuorlin());
  HWND player = StartPlayer();
  ASSERT_NE(nullptr, player);
  SendMessageA(player, WM_COMMAND, 40045, 0);  // play: the ticker has a track to show
  ASSERT_TRUE(wt::WaitFor([&] { return SendMessageA(player, WM_USER, 0, 104) == 1; }, kWait));
  const int threadsBefore = ThreadsOf(quorlin.Id());
  Underlay underlay;
  ASSERT_NE(nullptr, underlay.window);

  ClickAt(kClick, MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP);
  HWND panel = nullptr;
  ASSERT_TRUE(wt::PumpUntil([&] { return (panel = Panel()) && IsWindowVisible(panel); }, kWait));
  RECT r{};
  GetWindowRect(panel, &r);
  EXPECT_EQ(443, r.left);
  EXPECT_EQ(291, r.top);
  EXPECT_EQ(113, r.right - r.left);
  EXPECT_EQ(36, r.bottom - r.top);
  EXPECT_EQ(DWORD{WS_EX_TOOLWINDOW | WS_EX_TOPMOST},
            GetWindowLongA(panel, GWL_EXSTYLE) & (WS_EX_TOOLWINDOW | WS_EX_TOPMOST));
  ASSERT_NE(nullptr, GetWindow(panel, GW_CHILD)) << "no ticker line";
  // The line is a version 6 edit: the common controls are loaded while the panel is open.
  EXPECT_TRUE(wt::HasLibrary(quorlin.Id(), "comctl32.dll"));
  EXPECT_TRUE(TickerScrolls(panel, kFirstLine)) << TickerLine(panel);

  // Another middle click, now on the panel, opens no second one.
  ClickAt(kClick, MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP);
  Pump(300);
  EXPECT_EQ(panel, Panel());
  EXPECT_EQ(nullptr, FindWindowExA(nullptr, panel, QUORLIN_WINDOW_CLASS, "HotButtonControl"));

  // "next" (x 89 to 110 of the panel): the player skips and the ticker follows.
  ClickAt({443 + 100, 291 + 9}, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  EXPECT_TRUE(PlayerReceived("WM_COMMAND 40048 0"));
  EXPECT_TRUE(TickerScrolls(panel, "2. Quorlin Demo Band - Slow Tram [03:05]", kFirstLine))
      << TickerLine(panel);
  // Pressed on "next", released over "stop": nothing. While held, "next" shows its pressed
  // image (the bitmap's lower half) and the rest of the row its normal one.
  EXPECT_TRUE(wt::PumpUntil([] { return ScreenShowsButtons(443, 291, 0, 0, 113, 18); }, kWait));
  Send(Mouse({443 + 100, 291 + 9}, MOUSEEVENTF_LEFTDOWN));
  EXPECT_TRUE(wt::PumpUntil(
      [] { return ScreenShowsButtons(443 + 89, 291, 89, 18, 22, 18) && ScreenShowsButtons(443, 291, 0, 0, 89, 18); },
      kWait));
  Send(Mouse({443 + 78, 291 + 9}, 0));
  Pump(50);
  Send(Mouse({443 + 78, 291 + 9}, MOUSEEVENTF_LEFTUP));
  EXPECT_TRUE(wt::PumpUntil([] { return ScreenShowsButtons(443, 291, 0, 0, 113, 18); }, kWait));
  Pump(300);
  EXPECT_EQ(1u, JournalCount("WM_COMMAND 40048"));
  EXPECT_EQ(0u, JournalCount("WM_COMMAND 40047"));

  // A wheel turn towards the user: three volume-down steps.
  Send(Mouse(kClick, MOUSEEVENTF_WHEEL, static_cast<DWORD>(-WHEEL_DELTA)));
  EXPECT_TRUE(wt::WaitFor([&] { return JournalCount("WM_COMMAND 40059") == 3; }, kWait));

  // A right click on the button row or on the ticker line copies the track line.
  for (POINT at : {kClick, POINT{kClick.x, 291 + 27}}) {
    PutOnClipboard("before");
    ClickAt(at, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
    EXPECT_TRUE(wt::WaitFor([] { return ClipboardText() == "2. Quorlin Demo Band - Slow Tram [03:05]"; }, kWait))
        << ClipboardText();
  }

  // On the ticker line it stays; off the panel it closes, its ticker thread ends and the common
  // controls are given back.
  Pump(400);
  EXPECT_EQ(panel, Panel());
  Send(Mouse({800, 650}, 0));
  DWORD left = GetTickCount();
  EXPECT_TRUE(wt::PumpUntil([&] { return !IsWindow(panel); }, kWait));
  EXPECT_LT(GetTickCount() - left, 1000u);
  EXPECT_TRUE(wt::WaitFor([&] { return ThreadsOf(quorlin.Id()) == threadsBefore; }, kWait))
      << ThreadsOf(quorlin.Id()) << " threads, " << threadsBefore << " before";
  EXPECT_TRUE(wt::WaitFor([&] { return !wt::HasLibrary(quorlin.Id(), "comctl32.dll"); }, kWait));
  EXPECT_TRUE(wt::Answers(FindWindowA(QUORLIN_WINDOW_CLASS, QUORLIN_WINDOW_TITLE)));
}

// The pointer moved off the panel by input from this process while nothing sends to Quorlin
// (this thread only looks at the panel's window and the screen): the panel is gone within 200 ms.
TEST_F(PanelTest, ThePanelClosesSoonAfterThePointerLeavesItWithNothingElseReachingQuorlin) {
  ASSERT_TRUE(folder.WriteFile("Quorlin.ini", "[Main]\r\nLang=\r\nAutoSavePls=False\r\n[Hot Info]\r\n"
                                              "ShowInfoOnPlay=False\r\nShowWinampStatus=False\r\n"));
  ASSERT_NE(nullptr, StartQuorlin());
  HWND player = StartPlayer();
  ASSERT_NE(nullptr, player);
  SendMessageA(player, WM_COMMAND, 40045, 0);
  ASSERT_TRUE(wt::WaitFor([&] { return SendMessageA(player, WM_USER, 0, 104) == 1; }, kWait));
  Underlay underlay;
  ASSERT_NE(nullptr, underlay.window);
  ClickAt(kClick, MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP);
  HWND panel = nullptr;
  ASSERT_TRUE(wt::PumpUntil([&] { return (panel = Panel()) && IsWindowVisible(panel); }, kWait));
  // The pointer rests on the panel while its ticker scrolls a few steps, each a pointer test
  // that found it there; watched on the screen, so that nothing is asked of Quorlin.
  RECT line{};
  GetWindowRect(panel, &line);
  line.top += 18;
  wt::Pixels last = wt::ScreenPixels(line);
  int steps = 0;
  ASSERT_TRUE(wt::WaitFor(
      [&] {
        wt::Pixels now = wt::ScreenPixels(line);
        if (now != last) ++steps;
        last = now;
        return steps >= 3 || !IsWindow(panel);
      },
      kWait));
  ASSERT_TRUE(IsWindow(panel)) << "closed with the pointer on it";

  Send(Mouse({800, 650}, 0));  // off the panel and off this process's window
  const DWORD moved = GetTickCount();
  ASSERT_TRUE(wt::WaitFor([&] { return !IsWindow(panel); }, kWait));
  const DWORD took = GetTickCount() - moved;
  std::cout << "[ panel ] closed " << took << " ms after the pointer left it\n";
  EXPECT_LT(took, 200u);
}

// A middle click in the screen's corner, on the taskbar: the whole panel opens on the work area,
// stays while the pointer comes up onto it, and closes once it has left.
TEST_F(PanelTest, AClickInTheCornerOpensTheWholePanelOnTheWorkArea) {
  ASSERT_TRUE(folder.WriteFile("Quorlin.ini", "[Main]\r\nLang=\r\nAutoSavePls=False\r\n[Hot Info]\r\n"
                                              "ShowInfoOnPlay=False\r\nShowWinampStatus=False\r\n"));
  ASSERT_NE(nullptr, StartQuorlin());
  RECT work{};
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
  const POINT corner{GetSystemMetrics(SM_CXSCREEN) - 2, GetSystemMetrics(SM_CYSCREEN) - 2};
  Send(Mouse(corner, 0));
  Pump(300);  // the pointer rests where the click will be (see Underlay)
  ClickAt(corner, MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP);
  HWND panel = nullptr;
  ASSERT_TRUE(wt::PumpUntil([&] { return (panel = Panel()) && IsWindowVisible(panel); }, kWait));
  RECT r{};
  GetWindowRect(panel, &r);
  EXPECT_EQ(work.right, r.right);
  EXPECT_EQ(std::min<LONG>(work.bottom, corner.y - 9 + 36), r.bottom);
  EXPECT_EQ(113, r.right - r.left);
  EXPECT_EQ(36, r.bottom - r.top);

  // Up onto the panel; then away.
  Send(Mouse({r.left + 57, r.top + 27}, 0));
  EXPECT_TRUE(wt::PumpUntil([&] { return WindowFromPoint({r.left + 57, r.top + 27}) == GetWindow(panel, GW_CHILD); }, kWait));
  ASSERT_TRUE(IsWindow(panel)) << "closed on the way to it";
  Send(Mouse({500, 300}, 0));
  EXPECT_TRUE(wt::WaitFor([&] { return !IsWindow(panel); }, kWait));
}

}  // namespace
