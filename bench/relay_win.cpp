// The trivial relays: what any design that takes a posted message and drives the player must
// do, and nothing more. Each finds the player's window and sends it the command the posted
// message carries (wParam):
// - WM_APP: FindWindowA + SendMessageA, the bare relay;
// - WM_APP + 1: FindWindowA + SendMessageTimeoutA (SMTO_ABORTIFHUNG, 2 s), what a design needs
//   so that a hung player cannot hold it, as Quorlin does;
// - WM_APP + 2: the command sent straight away to the window found first, the send stamped with
//   the performance counter (the one-hop baseline);
// - the system hotkey Ctrl+Alt+Shift+B: next track, found and sent as WM_APP + 1 does: the
//   process that receives a key and drives the player directly, for the key latency benchmark.
#include <windows.h>

#include "platform/message_loop_win.h"
#include "platform/window_class_win.h"

namespace {
constexpr UINT kRelay = WM_APP;
constexpr UINT kTimeoutRelay = WM_APP + 1;
constexpr UINT kDirect = WM_APP + 2;
constexpr WPARAM kNextTrack = 40048;
HWND player = nullptr;

void SendWithTimeout(WPARAM command) {
  if (HWND found = FindWindowA("Winamp v1.x", nullptr)) {
    DWORD_PTR result = 0;
    SendMessageTimeoutA(found, WM_COMMAND, command, 0, SMTO_ABORTIFHUNG, 2000, &result);
  }
}

LRESULT CALLBACK RelayProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kRelay:
      if (HWND found = FindWindowA("Winamp v1.x", nullptr)) SendMessageA(found, WM_COMMAND, wParam, 0);
      return 0;
    case kTimeoutRelay: SendWithTimeout(wParam); return 0;
    case WM_HOTKEY: SendWithTimeout(kNextTrack); return 0;
    case kDirect: {
      // Found again when the benchmark's player window of an earlier run has gone.
      if (!player || !IsWindow(player)) player = FindWindowA("Winamp v1.x", nullptr);
      LARGE_INTEGER now;
      QueryPerformanceCounter(&now);
      if (player) SendMessageA(player, WM_COMMAND, wParam, static_cast<LPARAM>(now.LowPart));
      return 0;
    }
    case WM_CLOSE: PostQuitMessage(0); return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  WindowClassArgs windowClass;
  windowClass.name = "QuorlinBenchRelay";
  windowClass.procedure = RelayProc;
  windowClass.instance = instance;
  if (!RegisterWindowClass(windowClass)) return 1;
  const char* title = commandLine && *commandLine ? commandLine : "relay";
  HWND window = CreateWindowA("QuorlinBenchRelay", title, WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  // A second relay (or anyone holding the combination) leaves it to the first.
  RegisterHotKey(window, 1, MOD_CONTROL | MOD_ALT | MOD_SHIFT, 'B');
  RunMessageLoop();
  return 0;
}
