// The real Quorlin.exe with the hotkeys and the middle click chosen in its settings file:
// system hotkeys with a modifier, combinations another program holds, the media keys, and what
// opens the hot button panel, driven with synthesized keys and clicks.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/window_class_win.h"
#include "quorlin_wire.h"
#include "resources/resource_ids.h"
#include "support/input.h"
#include "support/quorlin_fixture.h"
#include "support/screen.h"
#include "support/wine_support.h"

namespace {

constexpr DWORD kWait = wt::kProgramWait;
// Index order of the hotkeys; the second test walks it to try registering each one with Ctrl+Alt
// from this thread.
const WORD kHotKeys[22] = {'X', 'Z', 'C', 'V', 'B', 'Q', 'A', 'T', 'W', 'U', 'P',
                           'S', 'G', 'H', 'Y', 'N', 'I', VK_UP, VK_DOWN, VK_RIGHT, VK_LEFT, 'L'};
// The same leading sections for every start; Start appends a [Settings] section with each test's
// own lines after them.
const char kQuiet[] = "[Main]\r\nLang=\r\nAutoSavePls=False\r\n[Hot Info]\r\nShowInfoOnPlay=False\r\n"
                      "ShowWinampStatus=False\r\nShowPrevNextTrackInfo=False\r\n";

void Pump(DWORD milliseconds) { wt::PumpUntil([] { return false; }, milliseconds); }

// Each key pressed in order and released in reverse, with time for the hooks in between.
void Chord(const std::vector<WORD>& keys) {
  for (WORD vk : keys) {
    INPUT in = wt::Press(vk);
    SendInput(1, &in, sizeof in);
    Pump(60);
  }
  // Released in reverse, e.g. Ctrl, Alt, B go down and B, Alt, Ctrl come up, so the modifiers stay
  // held while the main key is released.
  for (auto vk = keys.rbegin(); vk != keys.rend(); ++vk) {
    INPUT in = wt::Release(*vk);
    SendInput(1, &in, sizeof in);
    Pump(60);
  }
}

// The message boxes and dialogs titled `title` that `process` shows (a dialog is found only once
// it has been filled and shown).
std::vector<HWND> BoxesOf(DWORD process, const char* title) {
  std::vector<HWND> boxes;
  // #32770 is the dialog class shared by message boxes and dialogs; passing the last match walks
  // every top-level window with the title.
  for (HWND box = FindWindowExA(nullptr, nullptr, "#32770", title); box;
       box = FindWindowExA(nullptr, box, "#32770", title)) {
    DWORD owner = 0;
    GetWindowThreadProcessId(box, &owner);
    if (owner == process && IsWindowVisible(box)) boxes.push_back(box);
  }
  return boxes;
}

HWND WaitForBox(DWORD process, const char* title) {
  HWND found = nullptr;
  wt::WaitFor(
      [&] {
        std::vector<HWND> boxes = BoxesOf(process, title);
        found = boxes.empty() ? nullptr : boxes[0];
        return found != nullptr;
      },
      kWait);
  return found;
}

class InputChoicesTest : public wt::QuorlinFixture {
 protected:
  HWND Start(const std::string& settings) {
    // A failed write returns null, so the ASSERT_NE around Start stops the test before the program
    // is started.
    if (!folder.WriteFile("Quorlin.ini", std::string(kQuiet) + "[Settings]\r\n" + settings)) return nullptr;
    return main_ = StartQuorlin();
  }
  // Posted rather than sent, so this thread does not wait while the program handles the command,
  // which may open a modal box.
  void Command(WORD id) { PostMessageA(main_, WM_COMMAND, id, 0); }
  // The hotkey help's text; the box is closed again.
  std::string HelpText() {
    Command(IDM_HOTKEYS);
    HWND box = WaitForBox(quorlin.Id(), "Quorlin HotKeys");
    if (!box) return "<no help>";
    std::string text = wt::MessageBoxText(box);
    // IDOK closes the box as its button would; waiting until it is gone keeps a later HelpText
    // from finding this box again.
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    wt::WaitFor([&] { return !IsWindow(box); }, kWait);
    return text;
  }
  // Opens the settings dialog, lets `change` work on it and closes it.
  void ThroughSettingsDialog(const std::function<void(HWND)>& change) {
    Command(IDM_SETTINGS);
    HWND dialog = WaitForBox(quorlin.Id(), "Quorlin Settings");
    ASSERT_NE(nullptr, dialog);
    change(dialog);
    PostMessageA(dialog, WM_CLOSE, 0, 0);
    ASSERT_TRUE(wt::WaitFor([&] { return !IsWindow(dialog); }, kWait));
    ASSERT_TRUE(wt::Answers(main_));
  }

  HWND main_ = nullptr;
};

TEST_F(InputChoicesTest, WithCtrlAltTheSystemHotkeyReachesThePlayerAndTheWindowsKeyPassesOn) {
  ASSERT_NE(nullptr, Start("HotKeyModifier=Ctrl+Alt\r\n"));
  ASSERT_NE(nullptr, StartPlayer());
  wt::FocusWindow focus;

  // Counted before and after: Win+B must reach the window in front exactly once and no command may
  // reach the player.
  const size_t before = focus.KeysPassedOn();
  focus.WindowsKeyWith('B');
  Pump(500);
  EXPECT_EQ(before + 1, focus.KeysPassedOn()) << "Win+B goes to the window in front";
  EXPECT_EQ(0u, JournalCount("WM_COMMAND"));

  // Under Ctrl+Alt the chord is a registered hotkey, so the command goes to the player.
  Chord({VK_CONTROL, VK_MENU, 'B'});
  EXPECT_TRUE(PlayerReceived("WM_COMMAND 40048 0"));
  EXPECT_EQ(1u, JournalCount("WM_COMMAND"));
  EXPECT_TRUE(BoxesOf(quorlin.Id(), "Quorlin HotKeys").empty()) << "every key was free";

  const std::string help = HelpText();
  // find returns 0 only when the help text begins with the header and the first entry.
  EXPECT_EQ(0u, help.find("Hot Keys : Ctrl+Alt +\r\nCtrl+Alt+X >>> Play Track\r\n")) << help;
  EXPECT_NE(std::string::npos, help.find("\r\nCtrl+Alt+L >>> Execute Macros")) << help;
}

TEST_F(InputChoicesTest, ACombinationAnotherProgramHoldsIsToldInOneBoxAndMarkedInTheHelpAndTheOthersWork) {
  // This thread holds Ctrl+Alt+B before Quorlin starts.
  ASSERT_TRUE(RegisterHotKey(nullptr, 1, MOD_CONTROL | MOD_ALT, 'B'));
  ASSERT_NE(nullptr, Start("HotKeyModifier=Ctrl+Alt\r\n"));
  ASSERT_NE(nullptr, StartPlayer());

  HWND box = WaitForBox(quorlin.Id(), "Quorlin HotKeys");
  ASSERT_NE(nullptr, box);
  // Waits so that a second box, if one were shown for the same failure, would be counted.
  Pump(300);
  EXPECT_EQ(1u, BoxesOf(quorlin.Id(), "Quorlin HotKeys").size());
  const std::string told = wt::MessageBoxText(box);
  EXPECT_NE(std::string::npos, told.find("\r\nCtrl+Alt+B >>> Next Track\r\n")) << told;
  EXPECT_EQ(std::string::npos, told.find("Ctrl+Alt+V")) << told;
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(wt::WaitFor([&] { return !IsWindow(box); }, kWait));

  // Quorlin holds the other 21: nobody else can register them.
  for (int i = 0; i < 22; ++i) {
    if (kHotKeys[i] == 'B') continue;
    // Registering from this thread fails while another thread holds the combination, so a success
    // means the program does not hold it; it is released again at once. Ids start at 100 to stay
    // clear of id 1 above.
    const bool free = RegisterHotKey(nullptr, 100 + i, MOD_CONTROL | MOD_ALT, kHotKeys[i]);
    EXPECT_FALSE(free) << "Ctrl+Alt+" << kHotKeys[i] << " is not Quorlin's";
    if (free) UnregisterHotKey(nullptr, 100 + i);
  }
  wt::FocusWindow focus;
  Chord({VK_CONTROL, VK_MENU, 'V'});
  EXPECT_TRUE(PlayerReceived("WM_COMMAND 40047 0"));
  // The chord reaches this thread's registration, not the program's, so the player's journal gains
  // no such command.
  Chord({VK_CONTROL, VK_MENU, 'B'});
  Pump(400);
  EXPECT_EQ(0u, JournalCount("WM_COMMAND 40048")) << "Ctrl+Alt+B is this thread's";

  const std::string help = HelpText();
  EXPECT_NE(std::string::npos,
            help.find("\r\nCtrl+Alt+B >>> Next Track   (not registered: another program holds it)\r\n"))
      << help;
  EXPECT_NE(std::string::npos, help.find("\r\nCtrl+Alt+V >>> Stop Track\r\n")) << help;
  UnregisterHotKey(nullptr, 1);
}

TEST_F(InputChoicesTest, MediaKeysPassOnWhenOffAndActOnceTheSettingsDialogHasTurnedThemOn) {
  ASSERT_NE(nullptr, Start("MediaKeys=False\r\n"));
  ASSERT_NE(nullptr, StartPlayer());
  {
    // This FocusWindow ends with the block, before the settings dialog opens; a fresh one counts
    // the keys afterwards.
    wt::FocusWindow focus;
    Chord({VK_MEDIA_NEXT_TRACK});
    Pump(400);
    EXPECT_EQ(1u, focus.KeysPassedOn());
    EXPECT_EQ(0u, JournalCount("WM_COMMAND"));
  }

  // Checking the box and closing the dialog saves True, and the media keys act in the same run,
  // without restarting the program.
  ThroughSettingsDialog([](HWND dialog) { SendDlgItemMessageA(dialog, IDC_MEDIA_KEYS, BM_SETCHECK, BST_CHECKED, 0); });
  EXPECT_EQ("True", IniValue("Settings", "MediaKeys"));
  wt::FocusWindow focus;
  Chord({VK_MEDIA_NEXT_TRACK});
  EXPECT_TRUE(PlayerReceived("WM_COMMAND 40048 0"));
  Chord({VK_MEDIA_PLAY_PAUSE});  // stopped: play
  EXPECT_TRUE(PlayerReceived("WM_COMMAND 40045 0"));
  Chord({VK_MEDIA_STOP});
  EXPECT_TRUE(PlayerReceived("WM_COMMAND 40047 0"));
  const size_t before = focus.KeysPassedOn();
  Chord({VK_VOLUME_UP});  // the system's
  Pump(400);
  EXPECT_EQ(before + 1, focus.KeysPassedOn());
  EXPECT_EQ(0u, JournalCount("WM_COMMAND 40058"));
}

TEST_F(InputChoicesTest, TheDialogsModifierIsInForceWhenItClosesWithoutARestart) {
  ASSERT_NE(nullptr, Start(""));
  ASSERT_NE(nullptr, StartPlayer());
  // Picks index 2 of the modifier list, which the saved value shows to be Ctrl+Shift.
  ThroughSettingsDialog([](HWND dialog) { SendDlgItemMessageA(dialog, IDC_HOTKEY_MODIFIER, CB_SETCURSEL, 2, 0); });
  EXPECT_EQ("Ctrl+Shift", IniValue("Settings", "HotKeyModifier"));
  EXPECT_EQ("<missing>", IniValue("Settings", "PanelClick"));  // left at its default: not written
  wt::FocusWindow focus;
  Chord({VK_CONTROL, VK_SHIFT, 'B'});
  EXPECT_TRUE(PlayerReceived("WM_COMMAND 40048 0"));
  // With Ctrl+Shift chosen, the Windows-key combination produces no such command in the player's
  // journal.
  focus.WindowsKeyWith('V');
  Pump(400);
  EXPECT_EQ(0u, JournalCount("WM_COMMAND 40047"));
}

// A window of this process under the click point, in the foreground, that counts the middle
// presses it receives: those the hook passed on.
LONG middlePresses = 0;

// Counts presses only, so each middle click that reached this window adds exactly one.
LRESULT CALLBACK CountingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_MBUTTONDOWN) ++middlePresses;
  return DefWindowProcA(window, message, wParam, lParam);
}

class ClickTarget {
 public:
  explicit ClickTarget(POINT at) {
    // The counter is shared, so it is reset here and only one ClickTarget should exist at a time.
    middlePresses = 0;
    WindowClassArgs target;
    target.name = "QuorlinClickTarget";
    target.procedure = CountingProc;
    target.background = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    RegisterWindowClass(target);
    // A 400 by 250 popup with `at` inside it, 200 pixels from its left edge and 100 from its top.
    window = CreateWindowA(target.name, "target", WS_POPUP | WS_VISIBLE, at.x - 200, at.y - 100, 400, 250, nullptr,
                           nullptr, GetModuleHandleA(nullptr), nullptr);
    SetForegroundWindow(window);
    wt::PumpUntil([&] { return GetForegroundWindow() == window; });
    // As in the panel's tests: the first input after the hooks were installed reaches this
    // thread unhooked under Wine, and the pointer rests where the click will be.
    Move(at);
  }
  ~ClickTarget() { DestroyWindow(window); }
  static void Move(POINT at) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    // Absolute coordinates run from 0 to 65535 across the screen: on a screen 1024 wide, x 500
    // becomes MulDiv(500, 65535, 1023) = 32031.
    in.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    in.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &in, sizeof in);
    Pump(300);
  }
  static void Click(POINT at) {
    Move(at);
    // Press and release are sent one at a time with a pause, so the hooks handle them separately.
    for (INPUT in : wt::MiddleClick(at)) {
      SendInput(1, &in, sizeof in);
      Pump(60);
    }
  }
  HWND window;
};

const POINT kOnWindow{500, 300};
// Outside the target, which spans 300 to 700 across and 200 to 450 down around kOnWindow.
const POINT kAway{800, 600};

HWND Panel() { return FindWindowA(QUORLIN_WINDOW_CLASS, "HotButtonControl"); }
bool PanelOpens() { return wt::PumpUntil([] { return Panel() && IsWindowVisible(Panel()); }, 2000); }
bool PanelStaysShut() {
  Pump(500);
  return Panel() == nullptr;
}
bool PanelCloses() {
  ClickTarget::Move(kAway);
  return wt::PumpUntil([] { return Panel() == nullptr; }, kWait);
}

// Where Wine's taskbar shows the program's icon: the middle of the pixels in its colour.
bool TrayIconPoint(POINT& at) {
  HWND taskbar = FindWindowA("Shell_TrayWnd", nullptr);
  RECT r{};
  if (!taskbar || !GetWindowRect(taskbar, &r)) return false;
  // Only the rightmost 120 pixels of the taskbar are searched.
  r.left = r.right - 120;
  // The icon named Main is loaded from this test's own executable; its main colour is what is
  // searched for.
  const COLORREF colour = wt::MainColourOf(LoadIconA(GetModuleHandleA(nullptr), "Main"));
  bool found = false;
  wt::WaitFor(
      [&] {
        const wt::Pixels pixels = wt::ScreenPixels(r);
        long sumX = 0, sumY = 0, count = 0;
        const int width = r.right - r.left;
        for (size_t i = 0; i < pixels.size(); ++i)
          if (wt::CountNear({pixels[i]}, colour)) sumX += static_cast<long>(i % width), sumY += static_cast<long>(i / width), ++count;
        // Fewer than 20 matching pixels counts as not drawn yet, and WaitFor tries again;
        // otherwise the matches' average position is the point.
        if (count < 20) return false;
        at = {r.left + sumX / count, r.top + sumY / count};
        return found = true;
      },
      kWait);
  return found;
}

TEST_F(InputChoicesTest, WithCtrlOnlyACtrlMiddleClickOpensThePanelAndAPlainOneReachesTheWindow) {
  ASSERT_NE(nullptr, Start("PanelClick=Ctrl\r\n"));
  ClickTarget target(kOnWindow);
  ClickTarget::Click(kOnWindow);
  // A plain middle click under PanelClick=Ctrl is passed on: the panel stays shut and the target
  // counts one press.
  EXPECT_TRUE(PanelStaysShut());
  EXPECT_EQ(1, middlePresses);

  INPUT ctrl = wt::Press(VK_CONTROL);
  SendInput(1, &ctrl, sizeof ctrl);
  // Ctrl is down 200 ms before the click and released only after it, so it is held throughout.
  Pump(200);
  ClickTarget::Click(kOnWindow);
  ctrl = wt::Release(VK_CONTROL);
  SendInput(1, &ctrl, sizeof ctrl);
  EXPECT_TRUE(PanelOpens());
  EXPECT_EQ(1, middlePresses) << "the click that opened the panel was swallowed";
  EXPECT_TRUE(PanelCloses());
}

TEST_F(InputChoicesTest, WithTrayIconOnlyAMiddleClickOnTheIconOpensThePanel) {
  ASSERT_NE(nullptr, Start("PanelClick=TrayIcon\r\n"));
  POINT icon{};
  ASSERT_TRUE(TrayIconPoint(icon));
  ClickTarget target(kOnWindow);
  ClickTarget::Click(kOnWindow);
  EXPECT_TRUE(PanelStaysShut());
  EXPECT_EQ(1, middlePresses);

  ClickTarget::Click(icon);
  EXPECT_TRUE(PanelOpens()) << "icon at " << icon.x << "," << icon.y;
  EXPECT_TRUE(PanelCloses());
}

TEST_F(InputChoicesTest, WithOffNoMiddleClickOpensThePanelButTheTrayMenusItemDoes) {
  ASSERT_NE(nullptr, Start("PanelClick=Off\r\n"));
  POINT icon{};
  ASSERT_TRUE(TrayIconPoint(icon));
  ClickTarget target(kOnWindow);
  ClickTarget::Click(kOnWindow);
  // The icon is clicked too; with Off neither click opens the panel, and only the first lands on
  // the target.
  ClickTarget::Click(icon);
  EXPECT_TRUE(PanelStaysShut());
  EXPECT_EQ(1, middlePresses);

  Command(IDM_OPEN_PANEL);
  EXPECT_TRUE(PanelOpens());
}

}  // namespace
