// The hot-info box and the owner-drawn tray menu in windows of the test process.
// Set QUORLIN_UI_HOLD_MS to keep the box and the menu up that long for a screenshot.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop.h"
#include "platform/main_thread.h"
#include "platform/threads.h"
#include "platform/message_loop_win.h"
#include "platform/window_class_win.h"
#include "quorlin_wire.h"
#include "recording_desktop.h"
#include "resources/resource_ids.h"
#include "settings/language.h"
#include "settings/settings.h"
#include "support/wine_support.h"
#include "ui/hot_info.h"
#include "ui/hot_info_win.h"
#include "ui/tray_menu_win.h"

namespace {

// Reads milliseconds from QUORLIN_UI_HOLD_MS. An unset variable gives 0, which callers treat as no
// hold, and atoi also gives 0 for text that is not a number.
DWORD HoldForScreenshot() {
  const char* value = std::getenv("QUORLIN_UI_HOLD_MS");
  return value ? static_cast<DWORD>(std::atoi(value)) : 0;
}

// This is the desktop area outside task bars. Boxes must be centred in it, and the covering window
// fills it.
RECT WorkArea() {
  RECT r;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &r, 0);
  return r;
}

// The published language is copied, changed and published again whole, so the store's language is
// never edited in place.
void ChangeLang(SettingsStore& settings, const std::function<void(TLang&)>& change) {
  TLang lang = *settings.Lang();
  change(lang);
  settings.PublishLang(lang);
}

// Reads from the whole screen's DC, so the colour is that of whatever is on top at that point,
// menu popups included.
COLORREF ScreenPixel(int x, int y) {
  HDC screen = GetDC(nullptr);
  COLORREF c = GetPixel(screen, x, y);
  ReleaseDC(nullptr, screen);
  return c;
}

// ---------------------------------------------------------------- hot info

// The box of the test under way, for its window's procedure; null between tests.
HotInfoBox* currentBox = nullptr;

// Painting and ticks go to the box of the current test. With no box, a paint is only validated, so
// WM_PAINT is not sent over and over. WM_MAINTHREADCALL runs the calls that other threads queued
// for this thread.
LRESULT CALLBACK HotInfoProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT:
      if (currentBox)
        currentBox->Paint();
      else
        ValidateRect(hwnd, nullptr);
      return 0;
    case WM_TIMER:
      // Only the box's own timer is passed on to it.
      if (wParam == hotinfo::kTimerId && currentBox) currentBox->Tick();
      return 0;
    case WM_MAINTHREADCALL:
      RunQueuedMainThreadCalls();
      return 0;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// This is what the test can see of the box: whether it is shown and its layered opacity. The fade
// test compares these in sequence.
struct Observed {
  bool visible;
  int alpha;  // -1 when the window has no opacity set
  bool operator==(const Observed& o) const { return visible == o.visible && alpha == o.alpha; }
};

class HotInfoWindow : public ::testing::Test {
 protected:
  // Registers the class, sets font and cycle, and creates the box hidden with the main window's
  // styles. The colour 255 is RGB(255, 0, 0), the red that the paint test counts.
  void SetUp() override {
    WindowClassArgs boxClass;
    boxClass.name = "QuorlinHotInfoTest";
    boxClass.procedure = HotInfoProc;
    boxClass.cursor = LoadCursorA(nullptr, IDC_ARROW);
    ASSERT_TRUE(RegisterWindowClass(boxClass));
    settings.Update([](TSettings& s) {
      s.Font.Name = "Comic Sans MS";
      s.Font.Width = 15;
      s.Font.Height = 70;
      s.Font.Color = 255;
      s.Font.Cycle = 300;
    });
    // Styles of the program's main window, which is the box.
    box_ = CreateWindowExA(WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "QuorlinHotInfoTest", "Quorlin",
                           WS_POPUP, 0, 0, 100, 64, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, box_);
    // The lambda answers whether a macro runs. While it answers true, Display shows nothing.
    infoBox = std::make_unique<HotInfoBox>(box_, settings, threads, [this] { return macroRunning.load(); });
    currentBox = infoBox.get();
    // The test's thread is the box's, as the main thread is the main window's.
    HWND box = box_;
    // A call from another thread is queued, and this posts a message that wakes the box's thread,
    // whose procedure runs the queue. A worker's Display therefore takes effect only while this
    // thread pumps messages.
    StartMainThreadCalls([box] { PostMessageA(box, WM_MAINTHREADCALL, 0, 0); });
  }
  // Queued calls stop first, so nothing runs on a box being taken down. Then the box's threads get
  // 15 s to end and the window is destroyed and pumped briefly. Only after that are currentBox
  // cleared and the box freed, because the procedure can reach it until the window is gone.
  void TearDown() override {
    StopMainThreadCalls();
    EXPECT_TRUE(threads.StopAll(15000).empty());
    if (box_) DestroyWindow(box_);
    PumpMessagesFor(20);
    currentBox = nullptr;
    infoBox.reset();
  }
  void SetCycle(int32_t cycle) {
    settings.Update([cycle](TSettings& s) { s.Font.Cycle = cycle; });
  }
  // An opacity is reported only when the layered attributes use LWA_ALPHA. Otherwise the result is
  // -1.
  Observed Observe() const {
    BYTE alpha = 0;
    DWORD flags = 0;
    bool known = GetLayeredWindowAttributes(box_, nullptr, &alpha, &flags) && (flags & LWA_ALPHA);
    return {IsWindowVisible(box_) != FALSE, known ? alpha : -1};
  }
  RECT BoxRect() const {
    RECT r;
    GetWindowRect(box_, &r);
    return r;
  }
  // Centred to within one pixel: the opposite margins may differ by at most 1, which leaves room
  // for an odd leftover pixel.
  void ExpectCentred(const RECT& box) const {
    RECT work = WorkArea();
    EXPECT_LE(std::abs((box.left - work.left) - (work.right - box.right)), 1);
    EXPECT_LE(std::abs((box.top - work.top) - (work.bottom - box.bottom)), 1);
  }
  // Displays the text and pumps until the fade-in is over and the hold's timer runs. Returns false
  // after 5 s.
  bool ShowUntilHolding(const std::string& text, int lines) {
    infoBox->Display(text, lines);
    return PumpMessagesUntil([this] { return infoBox->State().FadeState == Holding && infoBox->State().TimerId != 0; }, 5000);
  }

  HWND box_ = nullptr;
  SettingsStore settings{""};
  ThreadOwner threads;
  std::atomic<bool> macroRunning{false};  // the box's mute
  std::unique_ptr<HotInfoBox> infoBox;
};

TEST_F(HotInfoWindow, AppearsHoldsFadesOutAndDisappears) {
  // The exact fade steps below assume that transparency is available.
  ASSERT_TRUE(infoBox->Transparency());
  infoBox->Display("Some Artist - Some Song", 1);
  // Made fully transparent before it appears, centred in the work area.
  EXPECT_EQ((Observed{true, 0}), Observe());
  EXPECT_EQ(FadingIn, infoBox->State().FadeState);
  EXPECT_EQ(hotinfo::kTimerId, infoBox->State().TimerId);
  RECT box = BoxRect();
  EXPECT_GT(box.right - box.left, 32);
  EXPECT_GT(box.bottom - box.top, 8);
  ExpectCentred(box);

  // Every tick is dispatched on its own, so each opacity it sets can be seen.
  std::vector<Observed> seen = {Observe()};
  // Only changes are recorded, so each distinct state appears once however many times it is seen.
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        Observed now = Observe();
        if (!(now == seen.back())) seen.push_back(now);
        return !now.visible;
      },
      10000));
  // First comes fully transparent, then 255 down in steps of 25. The loop pushes 255, 230 and so
  // on to 30 and 5, eleven values, since 5 - 25 is not above 0. Hiding follows.
  std::vector<Observed> expected = {{true, 0}};
  for (int alpha = 255; alpha > 0; alpha -= 25) expected.push_back({true, alpha});
  expected.push_back({false, 5});  // hidden; the last opacity is not handed over
  EXPECT_EQ(expected.size(), seen.size());
  for (size_t i = 0; i < std::min(expected.size(), seen.size()); ++i) {
    EXPECT_EQ(expected[i].visible, seen[i].visible) << i;
    EXPECT_EQ(expected[i].alpha, seen[i].alpha) << i;
  }
  // The timer is killed once the box is hidden.
  EXPECT_EQ(0u, infoBox->State().TimerId);
}

TEST_F(HotInfoWindow, PaintsADarkBoxWithAWhiteBorderAndTheTextInItsColour) {
  // A cycle of 50000 keeps the box holding while its pixels are read, as the cycle sets the hold's
  // Delay.
  SetCycle(50000);
  ASSERT_TRUE(ShowUntilHolding("Title & Co\r\n01:23 - 04:56", 2));
  // Carries out the pending paint before any pixel is read.
  UpdateWindow(box_);
  RECT box = BoxRect();
  int width = box.right - box.left, height = box.bottom - box.top;
  HDC dc = GetDC(box_);
  // The corners and the top edge are the white border, and the inside at (5, 5) is dark grey 48.
  EXPECT_EQ(RGB(255, 255, 255), GetPixel(dc, 0, 0));
  EXPECT_EQ(RGB(255, 255, 255), GetPixel(dc, width - 1, height - 1));
  EXPECT_EQ(RGB(255, 255, 255), GetPixel(dc, width / 2, 0));
  EXPECT_EQ(RGB(48, 48, 48), GetPixel(dc, 5, 5));
  // Red pixels are counted on a two-pixel grid kept 3 pixels off the top and bottom and 16 off the
  // sides, clear of the border. More than 50 means the text was drawn in the font colour.
  int red = 0;
  for (int y = 3; y < height - 3; y += 2)
    for (int x = 16; x < width - 16; x += 2)
      if (GetPixel(dc, x, y) == RGB(255, 0, 0)) ++red;
  ReleaseDC(box_, dc);
  EXPECT_GT(red, 50);
  if (DWORD hold = HoldForScreenshot()) PumpMessagesFor(hold);
}

TEST_F(HotInfoWindow, TwoLinesMakeABoxAsWideAsTheLongerLineAndTwiceAsTall) {
  SetCycle(50000);
  ASSERT_TRUE(ShowUntilHolding("A longer second line", 1));
  RECT one = BoxRect();
  ASSERT_TRUE(ShowUntilHolding("Short\r\nA longer second line", 2));
  RECT two = BoxRect();
  EXPECT_EQ(one.right - one.left, two.right - two.left);
  // 8 is taken off both heights before comparing. For example, a one-line box 40 high predicts 2 ×
  // 32 + 8 = 72 for two lines.
  EXPECT_EQ(2 * (one.bottom - one.top - 8), two.bottom - two.top - 8);
  EXPECT_TRUE(infoBox->State().Centered);
  ExpectCentred(two);
}

// A display during the hold replaces the text and resizes at once. It stays Holding at full
// opacity and takes the new cycle, 700, as its delay.
TEST_F(HotInfoWindow, AShowWhileHoldingReplacesTheTextResizesAndRestartsTheHold) {
  SetCycle(50000);
  ASSERT_TRUE(ShowUntilHolding("Shuffle ON", 1));
  RECT before = BoxRect();
  SetCycle(700);
  infoBox->Display("Shuffle OFF and a much longer text", 1);
  EXPECT_EQ("Shuffle OFF and a much longer text", infoBox->State().Text);
  EXPECT_EQ(Holding, infoBox->State().FadeState);
  EXPECT_EQ(700, infoBox->State().Delay);
  EXPECT_EQ(255, Observe().alpha);
  RECT after = BoxRect();
  EXPECT_GT(after.right - after.left, before.right - before.left);
  ExpectCentred(after);
  // The new, short hold ends the display.
  EXPECT_TRUE(PumpMessagesUntil([&] { return !Observe().visible; }, 10000));
}

TEST_F(HotInfoWindow, AShowWhileFadingOutComesBackToFullOpacityAndHolds) {
  SetCycle(200);
  infoBox->Display("first", 1);
  // The wait lasts until the fade-out has taken opacity below 200, so the second display meets a
  // box that is partly faded.
  ASSERT_TRUE(PumpMessagesUntil([this] { return infoBox->State().FadeState == FadingOut && infoBox->State().Alpha < 200; }, 10000));
  SetCycle(50000);
  // The box is put back into FadingIn, and once that ends it must hold at 255.
  infoBox->Display("second", 1);
  EXPECT_EQ(FadingIn, infoBox->State().FadeState);
  ASSERT_TRUE(PumpMessagesUntil([this] { return infoBox->State().FadeState != FadingIn; }, 5000));
  EXPECT_EQ(Holding, infoBox->State().FadeState);
  EXPECT_EQ((Observed{true, 255}), Observe());
}

TEST_F(HotInfoWindow, ACallFromAnotherThreadIsCarriedOutByTheWindowsThread) {
  // Display on a worker is queued for the box's thread. The box stays untouched until this thread
  // pumps, as the checks after join show.
  std::thread worker([&] { infoBox->Display("New title from the watcher", 1); });
  worker.join();
  // Nothing of the display state was touched on the worker.
  EXPECT_EQ(0u, infoBox->State().TimerId);
  EXPECT_FALSE(Observe().visible);
  ASSERT_TRUE(PumpMessagesUntil([&] { return Observe().visible; }, 5000));
  EXPECT_EQ("New title from the watcher", infoBox->State().Text);
  EXPECT_EQ(FadingIn, infoBox->State().FadeState);
}

TEST_F(HotInfoWindow, NothingIsShownForAnEmptyTextOrWhileAMacroRuns) {
  // An empty text leaves the box hidden with no timer and no text. So does any text while the
  // macro flag is set, whether called on this thread or queued from a worker.
  infoBox->Display("", 1);
  macroRunning = true;
  infoBox->Display("muted", 1);
  std::thread worker([&] { infoBox->Display("muted from a worker", 1); });
  worker.join();
  PumpMessagesFor(200);
  EXPECT_FALSE(Observe().visible);
  EXPECT_EQ(0u, infoBox->State().TimerId);
  EXPECT_EQ("", infoBox->State().Text);

  macroRunning = false;
  // On the box's own thread Display acts at once, without pumping.
  infoBox->Display("after the macro", 1);
  EXPECT_TRUE(Observe().visible);
}

// A top-level window of the test process that covers the work area and has the focus.
class CoveringWindow {
 public:
  // A black window over the whole work area, brought to the foreground, so that the foreground
  // fills the desktop.
  CoveringWindow() {
    WindowClassArgs cover;
    cover.name = "QuorlinCoveringTest";
    cover.background = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    bool registered = RegisterWindowClass(cover);
    RECT work = WorkArea();
    hwnd = registered ? CreateWindowExA(0, "QuorlinCoveringTest", "cover", WS_POPUP | WS_VISIBLE, work.left, work.top,
                                 work.right - work.left, work.bottom - work.top, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr)
               : nullptr;
    // The window is brought forward and painted at once, so the screen behind the box is black
    // before any strip is taken.
    SetForegroundWindow(hwnd);
    UpdateWindow(hwnd);
  }
  ~CoveringWindow() { DestroyWindow(hwnd); }
  HWND hwnd;
};

// Samples every third pixel, row by row, from the top-left width × height area, so two strips show
// whether anything was left behind.
std::vector<COLORREF> ScreenStrip(int width, int height) {
  std::vector<COLORREF> pixels;
  HDC screen = GetDC(nullptr);
  for (int y = 0; y < height; y += 3)
    for (int x = 0; x < width; x += 3) pixels.push_back(GetPixel(screen, x, y));
  ReleaseDC(nullptr, screen);
  return pixels;
}

// Runs `show` while another thread watches the screen strip for text in pure green.
bool GreenTextAppears(const std::function<void()>& show) {
  // The watcher scans every second pixel of x 10..299 and y 10..59 until it sees pure green or
  // show returns. show runs on this thread, so message pumping goes on while the watcher looks.
  std::atomic<bool> running{true}, seen{false};
  std::thread watcher([&] {
    HDC screen = GetDC(nullptr);
    while (running && !seen) {
      for (int y = 10; y < 60 && !seen; y += 2)
        for (int x = 10; x < 300 && !seen; x += 2)
          if (GetPixel(screen, x, y) == RGB(0, 255, 0)) seen = true;
    }
    ReleaseDC(nullptr, screen);
  });
  // running drops only after show returns, so the watcher covers the whole display, wipe included.
  show();
  running = false;
  watcher.join();
  return seen;
}

// Shows a text and waits, serving the test's windows, until its direct drawing is over.
void ShowAndWaitForTheScreen(const std::function<void()>& show) {
  show();
  // Pumps for up to 15 s until the box reports its direct drawing over.
  EXPECT_TRUE(PumpMessagesUntil([] { return !currentBox->DrawingOnScreen(); }, 15000));
}

TEST_F(HotInfoWindow, OverAWindowCoveringTheDesktopTheTextGoesStraightOnTheScreenAndIsWipedAfterwards) {
  settings.Update([](TSettings& s) {
    s.Font.Color = RGB(0, 255, 0);
    s.Font.Cycle = 300;
  });
  CoveringWindow cover;
  ASSERT_NE(nullptr, cover.hwnd);
  // The cover must be foreground, and another 100 ms of pumping lets it paint before the reference
  // strip is taken.
  ASSERT_TRUE(PumpMessagesUntil([&] { return GetForegroundWindow() == cover.hwnd; }, 5000));
  PumpMessagesFor(100);
  ASSERT_TRUE(ForegroundFillsWorkArea());
  // These are the reference pixels. After each display the strip must equal them again, so the
  // text must have been wiped.
  std::vector<COLORREF> before = ScreenStrip(400, 60);

  EXPECT_TRUE(GreenTextAppears([&] { ShowAndWaitForTheScreen([&] { infoBox->Display("Straight on the screen", 1); }); }));
  EXPECT_EQ(before, ScreenStrip(400, 60));
  // From a worker the call is queued, and it still draws once this thread pumps.
  EXPECT_TRUE(GreenTextAppears([&] {
    ShowAndWaitForTheScreen([&] {
      std::thread worker([&] { infoBox->Display("From the watcher", 1); });
      worker.join();
    });
  }));
  EXPECT_EQ(before, ScreenStrip(400, 60));
  // With the macro flag set, and then for an empty text, no green may appear.
  macroRunning = true;
  EXPECT_FALSE(GreenTextAppears([&] { ShowAndWaitForTheScreen([&] { infoBox->Display("During a macro", 1); }); }));
  macroRunning = false;
  EXPECT_FALSE(GreenTextAppears([&] { ShowAndWaitForTheScreen([&] { infoBox->Display("", 1); }); }));

  // After all four displays the layered box is hidden and has no timer.
  PumpMessagesFor(100);
  EXPECT_FALSE(Observe().visible);
  EXPECT_EQ(0u, infoBox->State().TimerId);
}

// The built-in hold setting (50000) once froze the caller for minutes: the caller now returns
// while the text is still up, and a newer text takes the screen over at once.
TEST_F(HotInfoWindow, TheDirectDrawingHoldsNoCallerAndANewerTextEndsTheOlder) {
  // With 50000 as the cycle, Display must return while the first text is still being drawn.
  settings.Update([](TSettings& s) {
    s.Font.Color = RGB(0, 255, 0);
    s.Font.Cycle = 50000;
  });
  CoveringWindow cover;
  ASSERT_NE(nullptr, cover.hwnd);
  ASSERT_TRUE(PumpMessagesUntil([&] { return GetForegroundWindow() == cover.hwnd; }, 5000));
  PumpMessagesFor(100);
  std::vector<COLORREF> before = ScreenStrip(400, 60);

  infoBox->Display("The first title", 1);
  EXPECT_TRUE(infoBox->DrawingOnScreen());
  // The cycle is shortened before the second display. The second text must then appear and the
  // drawing end within ShowAndWaitForTheScreen's 15 s, so it does not wait out the first text's
  // hold.
  settings.Update([](TSettings& s) { s.Font.Cycle = 300; });
  EXPECT_TRUE(GreenTextAppears([&] { ShowAndWaitForTheScreen([&] { infoBox->Display("The second title", 1); }); }));
  EXPECT_EQ(before, ScreenStrip(400, 60));
}

// ---------------------------------------------------------------- tray menu

HMENU LoadTrayMenu(HMENU* resource) {
  *resource = LoadMenuA(GetModuleHandleA(nullptr), "TrayMenu");
  // The resource holds one popup, and its first submenu is the tray menu. The resource handle is
  // handed back so the caller can destroy the whole menu.
  return *resource ? GetSubMenu(*resource, 0) : nullptr;
}

// One line per item: "id text", "-" for a separator, "> text" for a submenu, its items indented.
void Describe(HMENU menu, const std::string& indent, std::vector<std::string>& lines) {
  // Each item is read by position with its text, type, id and submenu. Separators are checked
  // first.
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    char text[256] = {};
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_SUBMENU | MIIM_TYPE | MIIM_ID;
    info.dwTypeData = text;
    info.cch = sizeof text;
    // An ASSERT in a void helper returns from this call only, and the caller's comparison then
    // fails.
    ASSERT_TRUE(GetMenuItemInfoA(menu, i, TRUE, &info));
    if (info.fType & MFT_SEPARATOR) {
      lines.push_back(indent + "-");
    } else if (info.hSubMenu) {
      lines.push_back(indent + "> " + text);
      Describe(info.hSubMenu, indent + "  ", lines);
    } else {
      lines.push_back(indent + std::to_string(info.wID) + " " + text);
    }
  }
}

TEST(TrayMenuResource, HasTheCommandsAndSubmenusOfTheTrayMenu) {
  HMENU resource = nullptr;
  HMENU tray = LoadTrayMenu(&resource);
  ASSERT_NE(nullptr, tray);
  // The resource has a single top-level entry.
  EXPECT_EQ(1, GetMenuItemCount(resource));
  std::vector<std::string> lines;
  Describe(tray, "", lines);
  std::vector<std::string> expected = {
      "2 Hide from process", "-", "> Settings", "  101 Settings", "  -", "  102 Generate INI file",
      "> Timer", "  > Actions", "    201 Macros", "    -"};
  const char* actions[] = {"Play Track", "Previous Track", "Pause Track", "Stop Track", "Next Track",
                           "Close Winamp", "Restart Winamp", "Fade out and stop Track",
                           "Stop after current Track", "Show Track Info (Winamp)", "Run Plug-in",
                           "On/Off Shuffle", "On/Off Repeat", "Add Track to BookMark", "Play AudioCD",
                           "Run Winamp", "Show Track Info (QL)", "Volume UP", "Volume Down"};
  // The 19 actions take the ids 202 to 220 in order.
  for (int i = 0; i < 19; ++i) expected.push_back("    " + std::to_string(202 + i) + " " + actions[i]);
  for (const char* line : {"  -", "  103 Action in time", "  104 Action after time", "-", "4 HotKeys",
                           "5 About", "-", "6 Close"})
    expected.push_back(line);
  EXPECT_EQ(expected, lines);
  DestroyMenu(resource);
}

// Every item at every depth must carry MFT_OWNERDRAW. An item that cannot be read counts as not
// owner-drawn.
bool AllOwnerDrawn(HMENU menu) {
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_SUBMENU | MIIM_FTYPE;
    if (!GetMenuItemInfoA(menu, i, TRUE, &info) || !(info.fType & MFT_OWNERDRAW)) return false;
    if (info.hSubMenu && !AllOwnerDrawn(info.hSubMenu)) return false;
  }
  return true;
}

TEST(TrayMenuPrepare, MakesEveryItemOwnerDrawnAndFindsTheSubmenus) {
  HMENU resource = nullptr;
  HMENU tray = LoadTrayMenu(&resource);
  ASSERT_NE(nullptr, tray);
  RecordingDesktop desktop;
  SettingsStore settings("");
  TrayMenu trayMenu(settings);
  // Prepare makes every item owner-drawn and remembers the submenus at positions 2 and 3 and the
  // first of the Timer submenu. It shows no box on success.
  EXPECT_TRUE(trayMenu.Prepare(tray, desktop));
  EXPECT_TRUE(AllOwnerDrawn(tray));
  EXPECT_EQ(GetSubMenu(tray, 2), trayMenu.SettingsSubmenu());
  EXPECT_EQ(GetSubMenu(tray, 3), trayMenu.TimerSubmenu());
  EXPECT_EQ(GetSubMenu(GetSubMenu(tray, 3), 0), trayMenu.ActionsSubmenu());
  EXPECT_TRUE(desktop.boxes.empty());
  // Command identifiers stay as they were.
  EXPECT_EQ(6u, GetMenuItemID(tray, 8));
  // Position 8 holds id 6, and position 20 of the actions holds 220, after two leading items and
  // 19 actions.
  EXPECT_EQ(220u, GetMenuItemID(trayMenu.ActionsSubmenu(), 20));
  DestroyMenu(resource);
}

// A menu without items and a menu whose submenu is empty both fail, each with exactly one warning
// box through the desktop.
TEST(TrayMenuPrepare, AnEmptyMenuOrSubmenuFailsWithTheMenuMessage) {
  HMENU empty = CreatePopupMenu();
  HMENU withEmptySubmenu = CreatePopupMenu();
  AppendMenuA(withEmptySubmenu, MF_STRING, 2, "Hide from process");
  AppendMenuA(withEmptySubmenu, MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), "Settings");
  for (HMENU menu : {empty, withEmptySubmenu}) {
    RecordingDesktop desktop;
    SettingsStore settings("");
    EXPECT_FALSE(TrayMenu(settings).Prepare(menu, desktop));
    // Each round uses its own recorder, so exactly one box per menu is expected.
    ASSERT_EQ(1u, desktop.boxes.size());
    EXPECT_EQ("Cannot create main menu", desktop.boxes[0].text);
    EXPECT_EQ("Error !!!", desktop.boxes[0].caption);
    EXPECT_EQ(mb::kIconWarning, desktop.boxes[0].flags);
    DestroyMenu(menu);
  }
}

// An item drawn into a 24-bit picture, and pictures to compare it with.
class Canvas {
 public:
  // A negative height makes the DIB top-down, so its row 0 is the top, as GetPixel counts.
  Canvas(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    dc = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    old_ = SelectObject(dc, bitmap_);
    // The canvas starts magenta, so pixels a drawing leaves untouched stay magenta, as the
    // separator test checks.
    Fill({0, 0, width, height}, RGB(255, 0, 255));
  }
  // The original bitmap goes back into the DC before the DIB is deleted, since a selected bitmap
  // cannot be deleted.
  ~Canvas() {
    SelectObject(dc, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc);
  }
  void Fill(RECT r, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
  }
  COLORREF At(int x, int y) const { return GetPixel(dc, x, y); }
  // Whether the area (x, y, w, h) equals `other` at (ox, oy).
  bool Same(int x, int y, int w, int h, const Canvas& other, int ox, int oy) const {
    // Compares pixel by pixel and stops at the first difference.
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i)
        if (At(x + i, y + j) != other.At(ox + i, oy + j)) return false;
    return true;
  }
  bool Plain(int x, int y, int w, int h, COLORREF colour) const {
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i)
        if (At(x + i, y + j) != colour) return false;
    return true;
  }
  HDC dc;

 private:
  int width_, height_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
};

// The menu of the test under way, for the drawing helpers and the owner window; null between tests.
const TrayMenu* currentTray = nullptr;

// Builds the DRAWITEMSTRUCT for drawing a whole item and hands it to the current tray menu. By
// default the item is 200×25 at the origin, the canvases' size.
void Draw(Canvas& canvas, HMENU menu, UINT id, bool selected, RECT item = {0, 0, 200, 25}) {
  DRAWITEMSTRUCT draw{};
  draw.CtlType = ODT_MENU;
  draw.itemID = id;
  draw.itemAction = ODA_DRAWENTIRE;
  draw.itemState = selected ? ODS_SELECTED : 0;
  // For a menu item, hwndItem carries the menu handle, so the menu is passed cast into it.
  draw.hwndItem = reinterpret_cast<HWND>(menu);
  draw.hDC = canvas.dc;
  draw.rcItem = item;
  currentTray->Draw(reinterpret_cast<LPARAM>(&draw));
}

// The named bitmap resource at (0, 0) of a fresh canvas.
void PaintResource(Canvas& canvas, const char* name) {
  // A missing resource returns from this helper only, and the canvas stays magenta.
  HBITMAP bitmap = LoadBitmapA(GetModuleHandleA(nullptr), name);
  ASSERT_NE(nullptr, bitmap) << name;
  HDC memory = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(memory, bitmap);
  // Only the top-left 16×16 is copied, the size of the tick and arrow pictures compared below.
  BitBlt(canvas.dc, 0, 0, 16, 16, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(bitmap);
}

// The font the items' texts are to be written in: the system's menu font, as the system
// describes it, in the character set of the system's code page (DEFAULT_CHARSET, 1).
LOGFONTA ExpectedMenuFont() {
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  EXPECT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
  LOGFONTA font = metrics.lfMenuFont;
  font.lfCharSet = 1;
  return font;
}

// What an unselected item with `text` looks like: band, white, blue text at (30, 5).
void PaintPlainItem(Canvas& canvas, const std::wstring& text) {
  // The grey band covers x 0..19 and the white body starts at x 20.
  canvas.Fill({0, 0, 20, 25}, RGB(192, 192, 192));
  canvas.Fill({20, 0, 200, 25}, RGB(255, 255, 255));
  SetBkMode(canvas.dc, TRANSPARENT);
  SetTextColor(canvas.dc, RGB(0, 0, 255));
  const LOGFONTA description = ExpectedMenuFont();
  HFONT font = CreateFontIndirectA(&description);
  ASSERT_NE(nullptr, font);
  HGDIOBJ previous = SelectObject(canvas.dc, font);
  // Text is drawn transparent over the white, wide, in the expected menu font, so its shapes do
  // not depend on any code page.
  TextOutW(canvas.dc, 30, 5, text.c_str(), static_cast<int>(text.size()));
  SelectObject(canvas.dc, previous);
  DeleteObject(font);
}

// Each test loads and prepares a fresh tray menu and publishes it through currentTray for Draw and
// MenuOwnerProc.
class TrayMenuDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    tray_ = LoadTrayMenu(&resource_);
    ASSERT_NE(nullptr, tray_);
    RecordingDesktop desktop;
    ASSERT_TRUE(trayMenu_.Prepare(tray_, desktop));
    currentTray = &trayMenu_;
  }
  void TearDown() override {
    currentTray = nullptr;
    DestroyMenu(resource_);
  }
  SettingsStore settings{""};
  TrayMenu trayMenu_{settings};
  HMENU resource_ = nullptr;
  HMENU tray_ = nullptr;
};

TEST_F(TrayMenuDrawing, ItemsShowTheBandTheLanguageTextAndOnSelectionTheHighlightFrameAndArrow) {
  // The font made for the menu must match the system menu font in face, height, weight and italic,
  // with character set 1.
  HFONT menuFont = CreateTrayMenuFont();
  ASSERT_NE(nullptr, menuFont);
  LOGFONTA made{};
  ASSERT_EQ(static_cast<int>(sizeof made), GetObjectA(menuFont, sizeof made, &made));
  DeleteObject(menuFont);
  const LOGFONTA expectedFont = ExpectedMenuFont();
  EXPECT_STREQ(expectedFont.lfFaceName, made.lfFaceName);
  EXPECT_EQ(expectedFont.lfHeight, made.lfHeight);
  EXPECT_EQ(expectedFont.lfWeight, made.lfWeight);
  EXPECT_EQ(expectedFont.lfItalic, made.lfItalic);
  EXPECT_EQ(1, made.lfCharSet);
  // The text drawn in it, with the language's text.
  ChangeLang(settings, [](TLang& l) { l.Menu.M_About = "Info & more"; });
  Canvas plain(200, 25), expected(200, 25);
  Draw(plain, tray_, IDM_ABOUT, false);
  PaintPlainItem(expected, L"Info & more");
  // The whole item must equal the picture drawn by hand, so the "&" is drawn as a plain character.
  EXPECT_TRUE(plain.Same(0, 0, 200, 25, expected, 0, 0));

  // The Russian language file on this Western system: its texts in Cyrillic.
  settings.PublishLang(ReadLanguageFile(wt::OutDir() + "Lang\\RusLang.lng"));
  Canvas russian(200, 25), cyrillic(200, 25), latin(200, 25);
  Draw(russian, tray_, IDM_CLOSE, false);
  PaintPlainItem(cyrillic, L"\x0412\x044B\x0445\x043E\x0434");  // "Выход"
  PaintPlainItem(latin, L"\x00C2\x00FB\x00F5\x00EE\x00E4");     // its bytes read as code page 1252
  EXPECT_TRUE(russian.Same(0, 0, 200, 25, cyrillic, 0, 0));
  // The picture of the bytes read as code page 1252 must differ, so the text really went through
  // the character set.
  EXPECT_FALSE(russian.Same(0, 0, 200, 25, latin, 0, 0));

  Canvas selected(200, 25), arrow(16, 16);
  Draw(selected, tray_, IDM_ABOUT, true);
  PaintResource(arrow, "Select");
  // When selected, a black frame lies inside the item, the band shows at x 0 outside it, the
  // highlight colour fills the inside, and the arrow sits at (3, 5).
  EXPECT_EQ(RGB(0, 0, 0), selected.At(1, 1));     // frame
  EXPECT_EQ(RGB(0, 0, 0), selected.At(198, 23));
  EXPECT_EQ(RGB(192, 192, 192), selected.At(0, 12));  // band outside the frame
  EXPECT_EQ(RGB(198, 211, 239), selected.At(190, 3));
  EXPECT_TRUE(selected.Same(3, 5, 16, 16, arrow, 0, 0));
}

TEST_F(TrayMenuDrawing, MarkedItemsShowTheTickOnTheBandAndOnTheHighlight) {
  Canvas check(16, 16), pcheck(16, 16), arrow(16, 16);
  PaintResource(check, "Check");
  PaintResource(pcheck, "pCheck");
  PaintResource(arrow, "Select");
  // Each case turns one setting on and names the item that must then show the tick.
  struct Case {
    const char* name;
    void (*set)(TSettings&);
    UINT id;
  };
  // Two of the cases set a timer action: action 20 marks the macros item, and action 4 marks the
  // item with id 205.
  const Case cases[] = {
      {"hide from process", [](TSettings& s) { s.HideProgram = true; }, IDM_HIDE_PROGRAM},
      {"action in time", [](TSettings& s) { s.Timer.ActionInTimeOn = true; }, IDM_ACTION_IN_TIME},
      {"macros as timer action", [](TSettings& s) { s.Timer.Action = 20; }, IDM_TIMER_MACROS},
      {"stop as timer action", [](TSettings& s) { s.Timer.Action = 4; }, 205},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Settings are reset to defaults so each case starts with no tick.
    settings.Update([](TSettings& s) { s = TSettings{}; });
    Canvas off(200, 25), offSelected(200, 25);
    Draw(off, tray_, c.id, false);
    Draw(offSelected, tray_, c.id, true);
    // With the setting off the band is plain, and when selected it shows the arrow.
    EXPECT_TRUE(off.Plain(0, 0, 20, 25, RGB(192, 192, 192)));
    EXPECT_TRUE(offSelected.Same(3, 5, 16, 16, arrow, 0, 0));

    settings.Update(c.set);
    Canvas on(200, 25), onSelected(200, 25);
    Draw(on, tray_, c.id, false);
    Draw(onSelected, tray_, c.id, true);
    // With the setting on the band carries the tick at (2, 3). When selected it carries the other
    // tick picture in place of the arrow.
    EXPECT_TRUE(on.Same(2, 3, 16, 16, check, 0, 0));
    EXPECT_TRUE(onSelected.Same(2, 3, 16, 16, pcheck, 0, 0));
  }
  // With the timer action 4 the neighbouring items carry no tick.
  Canvas play(200, 25);
  // The settings still hold timer action 4 from the last case, yet item 202 stays plain.
  Draw(play, tray_, 202, false);
  EXPECT_TRUE(play.Plain(0, 0, 20, 25, RGB(192, 192, 192)));
}

TEST_F(TrayMenuDrawing, SubmenuItemsTakeTheirTextFromTheSubmenuTheyOpen) {
  ChangeLang(settings, [](TLang& l) {
    l.Menu.M_Settings = "Einstellungen";
    l.Menu.M_Timer = "Zeitgeber";
    l.Menu.M_Action = "Aktionen";
  });
  struct {
    HMENU owner;
    HMENU submenu;
    const wchar_t* text;
  } cases[] = {
      {tray_, trayMenu_.SettingsSubmenu(), L"Einstellungen"},
      {tray_, trayMenu_.TimerSubmenu(), L"Zeitgeber"},
      {trayMenu_.TimerSubmenu(), trayMenu_.ActionsSubmenu(), L"Aktionen"},
  };
  for (const auto& c : cases) {
    Canvas drawn(200, 25), expected(200, 25);
    // A submenu's item has the submenu's handle as its id, so the handle is passed cast to the
    // item id.
    Draw(drawn, c.owner, static_cast<UINT>(reinterpret_cast<UINT_PTR>(c.submenu)), false);
    PaintPlainItem(expected, c.text);
    EXPECT_TRUE(drawn.Same(0, 0, 200, 25, expected, 0, 0)) << c.text;
  }
  // A submenu with another resource text shows no text.
  HMENU other = CreatePopupMenu();
  HMENU extra = CreatePopupMenu();
  AppendMenuA(extra, MF_STRING, 9, "x");
  AppendMenuA(other, MF_POPUP, reinterpret_cast<UINT_PTR>(extra), "Extras");
  // The tray menu does not know this submenu, so the item shows band and body only.
  Canvas drawn(200, 25), blank(200, 25);
  Draw(drawn, other, static_cast<UINT>(reinterpret_cast<UINT_PTR>(extra)), false);
  PaintPlainItem(blank, L"");
  EXPECT_TRUE(drawn.Same(0, 0, 200, 25, blank, 0, 0));
  DestroyMenu(other);
}

TEST_F(TrayMenuDrawing, SeparatorsAreGreyWhiteAndABlueLine) {
  Canvas drawn(200, 3);
  // A separator, id 0, is drawn into a one-pixel row at y 1 of a 3-pixel canvas, so rows 0 and 2
  // must stay magenta.
  Draw(drawn, tray_, 0, false, {0, 1, 200, 2});
  EXPECT_TRUE(drawn.Plain(0, 1, 20, 1, RGB(192, 192, 192)));
  EXPECT_TRUE(drawn.Plain(20, 1, 10, 1, RGB(255, 255, 255)));
  EXPECT_TRUE(drawn.Plain(30, 1, 168, 1, RGB(0, 0, 255)));
  EXPECT_TRUE(drawn.Plain(198, 1, 2, 1, RGB(255, 0, 255)));  // the last two pixels stay
  EXPECT_TRUE(drawn.Plain(0, 0, 200, 1, RGB(255, 0, 255)));
  EXPECT_TRUE(drawn.Plain(0, 2, 200, 1, RGB(255, 0, 255)));
}

// ---------------------------------------------------------------- the menu on the screen

struct PopupRun {
  // This state is shared with MenuOwnerProc while TrackPopupMenu runs its own loop. It holds the
  // step, the counts, the item and separator rectangles, and the colours read.
  HMENU menu = nullptr;
  int step = 0, ticks = 0, waits = 0;
  RECT first{}, separator{};
  bool menuShown = false;
  COLORREF band = CLR_INVALID, body = CLR_INVALID, highlighted = CLR_INVALID;
  int draws = 0;
};
// Set only around TrackPopupMenu. The WM_TIMER branch reads it without a null check.
PopupRun* popupRun = nullptr;

LRESULT CALLBACK MenuOwnerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_MEASUREITEM:
      // Item sizes come from the tray menu.
      currentTray->Measure(lParam);
      return TRUE;
    case WM_DRAWITEM:
      if (popupRun) ++popupRun->draws;
      currentTray->Draw(lParam);
      return TRUE;
    case WM_TIMER: {
      // Runs inside TrackPopupMenu's loop, one step per tick.
      PopupRun& run = *popupRun;
      // "#32768" is the system class of popup menus.
      HWND popup = FindWindowA("#32768", nullptr);
      // After 200 ticks, about 10 s at 50 ms, the run goes to the closing step, and menuShown or
      // the colours fail the checks.
      if (++run.ticks > 200) run.step = 2;  // give up; the checks afterwards fail
      switch (run.step) {
        case 0:
          // Step 0 waits for the popup to be visible. It records the rectangles of the first item
          // and the separator, reads band and body 10 pixels in from each side, then sends Down.
          if (popup && IsWindowVisible(popup)) {
            run.menuShown = true;
            GetMenuItemRect(nullptr, run.menu, 0, &run.first);
            GetMenuItemRect(nullptr, run.menu, 1, &run.separator);
            run.band = ScreenPixel(run.first.left + 10, run.first.top + 2);
            run.body = ScreenPixel(run.first.right - 10, run.first.top + 2);
            PostMessageA(popup, WM_KEYDOWN, VK_DOWN, 0);  // highlights the first item
            run.step = 1;
          }
          break;
        case 1:
          run.highlighted = ScreenPixel(run.first.right - 10, run.first.top + 3);
          // Step 1 waits for the highlight colour for at most 40 more ticks before closing.
          if (run.highlighted == RGB(198, 211, 239) || ++run.waits > 40) {
            if (DWORD hold = HoldForScreenshot()) Sleep(hold);
            run.step = 2;
          }
          break;
        default:
          // WM_CANCELMODE to the owner ends the menu, so TrackPopupMenu returns to the test.
          PostMessageA(hwnd, WM_CANCELMODE, 0, 0);
      }
      return 0;
    }
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

TEST_F(TrayMenuDrawing, OpensOnTrackPopupMenuWithItemSizesOfTheLanguage) {
  WindowClassArgs ownerClass;
  ownerClass.name = "QuorlinMenuOwnerTest";
  ownerClass.procedure = MenuOwnerProc;
  ASSERT_TRUE(RegisterWindowClass(ownerClass));
  HWND owner = CreateWindowExA(WS_EX_TOOLWINDOW, "QuorlinMenuOwnerTest", "Quorlin", WS_POPUP, 0, 0, 10, 10,
                               nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(nullptr, owner);
  settings.Update([](TSettings& s) { s.HideProgram = true; });

  int widths[2] = {};
  const int menuWidths[2] = {200, 260};
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ChangeLang(settings, [&](TLang& l) {
      l.MenuWidth = menuWidths[round];
      l.MenuHeight = 30;
    });
    PopupRun run;
    run.menu = tray_;
    popupRun = &run;
    SetForegroundWindow(owner);
    // The 50 ms timer drives MenuOwnerProc's steps while TrackPopupMenu blocks this thread.
    SetTimer(owner, 1, 50, nullptr);
    TrackPopupMenu(tray_, 0, 100, 100, 0, owner, nullptr);
    KillTimer(owner, 1);
    popupRun = nullptr;

    ASSERT_TRUE(run.menuShown);
    // Items are 30 high from the language, and a separator is 1 high.
    EXPECT_EQ(30, run.first.bottom - run.first.top);
    EXPECT_EQ(1, run.separator.bottom - run.separator.top);
    // The system may add width beyond the language's, so the rounds are also compared by their
    // difference.
    EXPECT_GE(run.first.right - run.first.left, menuWidths[round]);
    widths[round] = run.first.right - run.first.left;
    EXPECT_GE(run.draws, 9);  // every top-level item, separators included
    EXPECT_EQ(RGB(192, 192, 192), run.band);
    EXPECT_EQ(RGB(255, 255, 255), run.body);
    EXPECT_EQ(RGB(198, 211, 239), run.highlighted);
  }
  // The width must grow by exactly 260 - 200 = 60, whatever the system adds on top.
  EXPECT_EQ(menuWidths[1] - menuWidths[0], widths[1] - widths[0]);
  DestroyWindow(owner);
}

}  // namespace

// ---------------------------------------------------------------- dialog templates

INT_PTR CALLBACK IdleDialogProc(HWND, UINT msg, WPARAM, LPARAM) { return msg == WM_INITDIALOG; }

// Lower-cased so the expected names can be given in lower case.
std::string ClassOf(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  // CharLowerA lower-cases the buffer in place and returns it.
  return CharLowerA(name);
}

struct ControlSpec {
  int id;
  const char* cls;
  DWORD style;  // bits that must be set (kind and tab stop)
};

void ExpectDialog(const char* name, const char* caption, const std::vector<ControlSpec>& controls,
                  const std::vector<const char*>& labels) {
  SCOPED_TRACE(name);
  HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), name, nullptr, IdleDialogProc, 0);
  ASSERT_NE(nullptr, dialog);
  char text[128] = {};
  GetWindowTextA(dialog, text, sizeof text);
  EXPECT_STREQ(caption, text);
  DWORD style = static_cast<DWORD>(GetWindowLongA(dialog, GWL_STYLE));
  // The dialog must have a caption, system menu, sizing border and minimise and maximise boxes,
  // and must not be a WS_POPUP.
  EXPECT_EQ(DWORD{WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX},
            style & (WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_POPUP));
  EXPECT_TRUE(GetWindowLongA(dialog, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  for (const ControlSpec& c : controls) {
    HWND control = GetDlgItem(dialog, c.id);
    ASSERT_NE(nullptr, control) << c.id;
    EXPECT_EQ(c.cls, ClassOf(control)) << c.id;
    DWORD controlStyle = static_cast<DWORD>(GetWindowLongA(control, GWL_STYLE));
    // The dialog manager turns an edit's border into a sunken client edge.
    DWORD want = c.style & ~DWORD{WS_BORDER};
    EXPECT_EQ(want, controlStyle & want) << c.id;
    // An edit that asks for a border must show either the border or the sunken client edge.
    if (c.style & WS_BORDER) {
      EXPECT_TRUE((controlStyle & WS_BORDER) || (GetWindowLongA(control, GWL_EXSTYLE) & WS_EX_CLIENTEDGE)) << c.id;
    }
  }
  // Labels carry no identifier: the dialog procedures find them by their text.
  for (const char* label : labels) {
    HWND found = FindWindowExA(dialog, nullptr, "Static", label);
    ASSERT_NE(nullptr, found) << label;
    // The low 16 bits must be 0xFFFF, so the label was given -1 and not an id.
    EXPECT_EQ(0xFFFF, GetDlgCtrlID(found) & 0xFFFF) << label;
  }
  DestroyWindow(dialog);
}

TEST(DialogTemplates, SettingsDialogHasEveryControlTheProcedureUses) {
  // These are the style bits each control must have. Group boxes and check boxes take tab stops,
  // edits take a border and tab stop, and number-only edits add ES_NUMBER. 124 is a group box
  // without a tab stop.
  const DWORD group = BS_GROUPBOX | WS_TABSTOP, check = BS_AUTOCHECKBOX | WS_TABSTOP;
  const DWORD edit = WS_BORDER | WS_TABSTOP, digits = edit | ES_NUMBER;
  ExpectDialog("SettingsDlg", "Quorlin Settings",
               {{101, "button", group}, {105, "button", group}, {112, "button", group}, {119, "button", group},
                {124, "button", BS_GROUPBOX}, {102, "edit", edit}, {103, "button", WS_TABSTOP},
                {104, "button", check}, {106, "button", check}, {107, "button", check}, {108, "button", check},
                {109, "button", check}, {110, "button", check}, {111, "button", check}, {123, "button", check},
                {128, "button", check}, {113, "edit", edit}, {114, "edit", edit}, {115, "edit", digits},
                {116, "edit", digits}, {117, "edit", digits}, {118, "edit", digits}, {120, "edit", digits},
                {121, "edit", edit}, {125, "edit", digits}, {129, "edit", digits}, {130, "edit", edit},
                {131, "edit", edit | ES_PASSWORD}, {122, "combobox", CBS_DROPDOWNLIST | WS_TABSTOP},
                {126, "button", WS_TABSTOP}, {127, "button", WS_TABSTOP},
                {132, "combobox", CBS_DROPDOWNLIST | WS_TABSTOP}, {133, "button", check},
                {134, "combobox", CBS_DROPDOWNLIST | WS_TABSTOP},
                {IDC_LANGUAGE, "combobox", CBS_DROPDOWNLIST | WS_TABSTOP}, {IDC_LANGUAGE_LABEL, "static", 0},
                {IDC_SETTINGS_OK, "button", BS_DEFPUSHBUTTON | WS_TABSTOP},
                {IDC_SETTINGS_CANCEL, "button", WS_TABSTOP}, {IDC_CHOOSE_COLOUR, "button", WS_TABSTOP}},
               {"Winamp Path :", "Name :", "Delay :", "Delimiter :", "Color :", "Width :", "Height :",
                "Action after time (Minutes)", "Action in time (HH:MM)", "Action :",
                "AutoSave playlist time (Minutes)", "Listen Port", "UserName", "Password", "Keys :", "Panel :"});
}

TEST(DialogTemplates, AboutDialogHasItsThreeTextFieldsAndLabels) {
  // Static texts, without a caret; the two links are told of clicks.
  const DWORD link = SS_NOTIFY | WS_TABSTOP;
  // 152 is a group box, and 155 a static that shows "&" as it is. 153 and 154 are the two links.
  ExpectDialog("AboutDlg", "About Quorlin",
               {{152, "button", BS_GROUPBOX}, {155, "static", SS_NOPREFIX}, {153, "static", link},
                {154, "static", link}},
               {"E-Mail : ", "Web : "});
}
