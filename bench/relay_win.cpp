// The trivial relay: what any design that takes a posted message and drives the player must
// do, and nothing more. On WM_APP it finds the player's window and sends it the stop command,
// with the time-out a design needs so that a hung player cannot hold it (as Quorlin does);
// on WM_APP + 1 it sends the same command straight away to the window it found first, stamping
// the send with the performance counter (the one-hop baseline).
#include <windows.h>

#include "platform/message_loop_win.h"
#include "platform/window_class_win.h"

namespace {
constexpr UINT kRelay = WM_APP;
constexpr UINT kDirect = WM_APP + 1;
constexpr WPARAM kStop = 40047;
HWND player = nullptr;

LRESULT CALLBACK RelayProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kRelay:
      if (HWND found = FindWindowA("Winamp v1.x", nullptr)) {
        DWORD_PTR result = 0;
        SendMessageTimeoutA(found, WM_COMMAND, kStop, 0, SMTO_ABORTIFHUNG, 2000, &result);
      }
      return 0;
    case kDirect: {
      if (!player) player = FindWindowA("Winamp v1.x", nullptr);
      LARGE_INTEGER now;
      QueryPerformanceCounter(&now);
      if (player) SendMessageA(player, WM_COMMAND, kStop, static_cast<LPARAM>(now.LowPart));
      return 0;
    }
    case WM_CLOSE: PostQuitMessage(0); return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  WindowClassArgs windowClass;
  windowClass.name = "QuorlinBenchRelay";
  windowClass.procedure = RelayProc;
  windowClass.instance = instance;
  if (!RegisterWindowClass(windowClass)) return 1;
  if (!CreateWindowA("QuorlinBenchRelay", "relay", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, instance, nullptr))
    return 1;
  RunMessageLoop();
  return 0;
}
