#include "support/input.h"

#include "support/wine_support.h"

namespace wt {

INPUT Key(WORD vk, bool release) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.dwFlags = release ? KEYEVENTF_KEYUP : 0;
  if (vk >= VK_LEFT && vk <= VK_DOWN) in.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
  return in;
}

INPUT Middle(bool release, POINT at) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  in.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | (release ? MOUSEEVENTF_MIDDLEUP : MOUSEEVENTF_MIDDLEDOWN);
  return in;
}

bool PumpUntil(const std::function<bool()>& done, DWORD milliseconds) {
  return WaitFor(
      [&] {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        return done();
      },
      milliseconds);
}

void SettleModifiers() {
  for (int attempt = 0; attempt < 10; ++attempt) {
    INPUT win = Press(VK_LWIN);
    SendInput(1, &win, sizeof win);
    bool reset = PumpUntil([] { return !(GetAsyncKeyState(VK_LWIN) & 0x8000); }, 300);
    if (!reset) break;
  }
  INPUT up = Release(VK_LWIN);
  SendInput(1, &up, sizeof up);
}

}  // namespace wt
