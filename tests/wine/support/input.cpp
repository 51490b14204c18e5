/*
 * Makes synthetic input and gives it a window to land on. Key and Middle fill INPUT records for
 * SendInput. PumpUntil waits while pumping this thread's messages, which the hooked input needs in
 * order to be delivered. FocusWindow takes the foreground and counts the keys that reach it, so a
 * test can tell a hotkey the hook swallowed from a key it passed on.
 */
#include "support/input.h"

#include "platform/message_loop_win.h"
#include "platform/window_class_win.h"

namespace wt {

INPUT Key(WORD vk, bool release) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.dwFlags = release ? KEYEVENTF_KEYUP : 0;
  // The arrow keys VK_LEFT to VK_DOWN are extended keys; without the flag they read as the
  // keypad's arrows.
  if (vk >= VK_LEFT && vk <= VK_DOWN) in.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
  return in;
}

INPUT Middle(bool release, POINT at) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  // Absolute mouse coordinates span 0..65535 over the screen: x 639 on a screen 1280 wide gives
  // MulDiv(639, 65535, 1279), about 32743.
  in.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  in.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | (release ? MOUSEEVENTF_MIDDLEUP : MOUSEEVENTF_MIDDLEDOWN);
  return in;
}

bool PumpUntil(const std::function<bool()>& done, DWORD milliseconds) { return PumpMessagesUntil(done, milliseconds); }

void SettleModifiers() {
  // Presses the Windows key again while a press reads as up within 300 ms, at most ten times; once
  // a press stays down it breaks and releases it once, so the key state ends on a matched key-up.
  for (int attempt = 0; attempt < 10; ++attempt) {
    INPUT win = Press(VK_LWIN);
    SendInput(1, &win, sizeof win);
    bool reset = PumpUntil([] { return !(GetAsyncKeyState(VK_LWIN) & 0x8000); }, 300);
    if (!reset) break;
  }
  INPUT up = Release(VK_LWIN);
  SendInput(1, &up, sizeof up);
}

namespace {
// The count is set to zero again by each FocusWindow's constructor.
size_t keysPassedOn = 0;  // one focus window at a time, on the test's thread

LRESULT CALLBACK FocusProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Only non-Windows key-downs count, since those are the keys the hook let through to the focused
  // window.
  if ((message == WM_KEYDOWN || message == WM_SYSKEYDOWN) && wParam != VK_LWIN && wParam != VK_RWIN) ++keysPassedOn;
  return DefWindowProcA(window, message, wParam, lParam);
}
}  // namespace

FocusWindow::FocusWindow() {
  keysPassedOn = 0;
  WindowClassArgs focus;
  focus.name = "QuorlinTestFocus";
  focus.procedure = FocusProc;
  RegisterWindowClass(focus);
  window_ = CreateWindowA(focus.name, "focus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 200, 300, 200, nullptr, nullptr,
                          GetModuleHandleA(nullptr), nullptr);
  SetForegroundWindow(window_);
  SetFocus(window_);
  PumpUntil([&] { return GetForegroundWindow() == window_ && GetFocus() == window_; });
  SettleModifiers();
}

FocusWindow::~FocusWindow() { DestroyWindow(window_); }

bool FocusWindow::TakeFocus() {
  if (GetForegroundWindow() == window_ && GetFocus() == window_) return true;
  SetForegroundWindow(window_);
  SetFocus(window_);
  bool taken = PumpUntil([&] { return GetForegroundWindow() == window_ && GetFocus() == window_; });
  SettleModifiers();
  return taken;
}

void FocusWindow::WindowsKeyWith(WORD vk) {
  // Each event is sent alone with 100 ms of pumping after it, so every transition is handled
  // before the next one.
  for (const INPUT& in : {Press(VK_LWIN), Press(vk), Release(vk), Release(VK_LWIN)}) {
    INPUT copy = in;
    SendInput(1, &copy, sizeof copy);
    PumpUntil([] { return false; }, 100);
  }
}

bool FocusWindow::HoldWindowsKeyWith(WORD vk, const std::function<bool()>& arrived, DWORD milliseconds) {
  INPUT win = Press(VK_LWIN), key = Press(vk);
  SendInput(1, &win, sizeof win);
  // The 200 ms pause lets the Windows key's down state register before the letter arrives.
  PumpUntil([] { return false; }, 200);
  SendInput(1, &key, sizeof key);
  // The key stays held until `arrived` holds or the time runs out; the result reports only that,
  // whatever the releases do.
  const bool done = PumpUntil(arrived, milliseconds);
  INPUT releases[] = {Release(vk), Release(VK_LWIN)};
  SendInput(2, releases, sizeof releases[0]);
  PumpUntil([] { return false; }, 100);
  return done;
}

size_t FocusWindow::KeysPassedOn() const { return keysPassedOn; }

}  // namespace wt
