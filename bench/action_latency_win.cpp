// Action latency: from message 1037 posted to Quorlin to the player's WM_COMMAND, against
// the trivial relay (the same two hops, nothing else) and a direct send from another process
// (one hop), measured round-robin in one run. This process plays the player: a window of the
// player's class that notes the arrival time of each command and answers queries as a
// playing player does, so the watcher and auto-save are busy meanwhile.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "quorlin_wire.h"
#include "platform/message_loop_win.h"
#include "platform/window_class_win.h"

namespace {
constexpr UINT kRelay = WM_APP;
constexpr UINT kDirect = WM_APP + 1;
constexpr WPARAM kStopIndex = 3;  // action 4, stop: one command, no queries
constexpr WPARAM kStop = 40047;

LARGE_INTEGER arrived;
LPARAM arrivedStamp = 0;
bool commandArrived = false;

LRESULT CALLBACK PlayerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && wParam == kStop) {
    QueryPerformanceCounter(&arrived);
    arrivedStamp = lParam;
    commandArrived = true;
    return 0;
  }
  if (message == WM_USER) {
    switch (lParam) {
      case 104: return 1;     // playing
      case 120: return 1;     // playlist written
      case 124: return 3;     // three entries
      case 105: return 1000;  // position and length
    }
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// Waits for the next command, serving sent messages meanwhile; false after 5 s.
bool AwaitCommand() {
  return PumpMessagesUntil([] { return commandArrived; }, 5000);
}

double Microseconds(LONGLONG ticks) {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  return double(ticks) * 1e6 / double(frequency.QuadPart);
}

struct Path {
  const char* name;
  HWND target;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  bool stampedBySender;
  std::vector<double> samples;
};

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<size_t>(p * values.size()))];
}
}  // namespace

int main(int argc, char** argv) {
  int count = argc > 1 ? std::atoi(argv[1]) : 1000;
  WindowClassArgs windowClass;
  windowClass.name = "Winamp v1.x";
  windowClass.procedure = PlayerProc;
  if (!RegisterWindowClass(windowClass) ||
      !CreateWindowA("Winamp v1.x", "Winamp", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, GetModuleHandleA(nullptr),
                     nullptr)) {
    std::printf("action latency: cannot create the player window\n");
    return 1;
  }
  HWND quorlin = FindWindowA(QUORLIN_WINDOW_CLASS, QUORLIN_WINDOW_TITLE);
  HWND relay = FindWindowA("QuorlinBenchRelay", nullptr);
  if (!quorlin || !relay) {
    std::printf("action latency: Quorlin or the relay is not running\n");
    return 1;
  }
  std::vector<Path> paths = {
      {"Quorlin (1037)", quorlin, WM_EXECACTION, kStopIndex, 0, false, {}},
      {"relay", relay, kRelay, 0, 0, false, {}},
      {"direct send", relay, kDirect, 0, 0, true, {}},
  };
  // Round-robin, so that the machine's moods fall on every path alike; the first rounds warm up.
  for (int i = -20; i < count; ++i) {
    for (Path& path : paths) {
      commandArrived = false;
      LARGE_INTEGER sent;
      QueryPerformanceCounter(&sent);
      PostMessageA(path.target, path.message, path.wParam, path.lParam);
      if (!AwaitCommand()) {
        std::printf("action latency: no command arrived through %s\n", path.name);
        return 1;
      }
      LONGLONG ticks = path.stampedBySender ? LONGLONG(DWORD(arrived.LowPart - DWORD(arrivedStamp)))
                                            : arrived.QuadPart - sent.QuadPart;
      if (i >= 0) path.samples.push_back(Microseconds(ticks));
      Sleep(1);
    }
  }
  for (const Path& path : paths)
    std::printf("action latency: %-15s p50 %7.1f us  p99 %7.1f us\n", path.name, Percentile(path.samples, 0.5),
                Percentile(path.samples, 0.99));
  double p50 = Percentile(paths[0].samples, 0.5) / Percentile(paths[1].samples, 0.5);
  double p99 = Percentile(paths[0].samples, 0.99) / Percentile(paths[1].samples, 0.99);
  std::printf("action latency: Quorlin / relay  p50 %.2fx  p99 %.2fx (target <= 1.10x)  -> %s\n", p50, p99,
              p50 <= 1.1 && p99 <= 1.1 ? "target met" : "target NOT met");
  std::printf("action latency: Quorlin / direct p50 %.2fx  (two hops by design: about 2x is the floor)\n",
              Percentile(paths[0].samples, 0.5) / Percentile(paths[2].samples, 0.5));
  return 0;
}
