// Action latency: from message 1037 posted to Quorlin to the player's WM_COMMAND, against two
// trivial relays (FindWindowA + SendMessageA, and FindWindowA + SendMessageTimeoutA as Quorlin
// must send) and a direct send from another process (one hop), round-robin in one run, for
// Stop and for Next Track. This process plays the player: a window of the player's class that
// notes the arrival time of each command and answers queries as a playing player does, so
// that the watcher and auto-save, when they are on, are busy meanwhile.
// Usage: bench_latency.exe [COUNT] [LABEL]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "quorlin_wire.h"
#include "latency_stats_win.h"
#include "platform/message_loop_win.h"
#include "platform/window_class_win.h"

namespace {
constexpr UINT kRelay = WM_APP;
constexpr UINT kTimeoutRelay = WM_APP + 1;
constexpr UINT kDirect = WM_APP + 2;
constexpr int kWarmUp = 20;

struct Action {
  const char* name;
  WPARAM index;    // wParam of message 1037: the action's number - 1
  WPARAM command;  // what reaches the player
};
constexpr Action kActions[] = {{"Stop", 3, 40047}, {"Next Track", 4, 40048}};

WPARAM awaited = 0;
LARGE_INTEGER arrived;
LPARAM arrivedStamp = 0;
bool commandArrived = false;

LRESULT CALLBACK PlayerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && wParam == awaited) {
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

struct Path {
  const char* name;
  HWND target;
  UINT message;
  bool quorlin;          // wParam is the action's index, not the command
  bool stampedBySender;  // the time starts at the sender's stamp, not at the post
  std::vector<double> samples;
};

// Runs every path in turn, `count` times after the warm-up; false when a command never came.
bool Measure(const Action& action, std::vector<Path>& paths, int count) {
  awaited = action.command;
  for (int i = -kWarmUp; i < count; ++i) {
    for (Path& path : paths) {
      commandArrived = false;
      LARGE_INTEGER sent;
      QueryPerformanceCounter(&sent);
      PostMessageA(path.target, path.message, path.quorlin ? action.index : action.command, 0);
      if (!AwaitCommand()) {
        std::printf("action latency: no %s arrived through %s\n", action.name, path.name);
        return false;
      }
      LONGLONG ticks = path.stampedBySender ? LONGLONG(DWORD(arrived.LowPart - DWORD(arrivedStamp)))
                                            : arrived.QuadPart - sent.QuadPart;
      if (i >= 0) path.samples.push_back(Microseconds(ticks));
      Sleep(1);
    }
  }
  return true;
}

void Report(const Action& action, const std::string& label, const std::vector<Path>& paths) {
  const std::string what = action.name + (label.empty() ? "" : ", " + label);
  for (const Path& path : paths)
    std::printf("action latency [%s]: %-16s p50 %7.1f us  p99 %7.1f us\n", what.c_str(), path.name,
                Percentile(path.samples, 0.5), Percentile(path.samples, 0.99));
  const Path& quorlin = paths[0];
  for (size_t relay = 1; relay <= 2; ++relay)
    std::printf("action latency [%s]: Quorlin / %-12s p50 %.2fx  p99 %.2fx\n", what.c_str(), paths[relay].name,
                Percentile(quorlin.samples, 0.5) / Percentile(paths[relay].samples, 0.5),
                Percentile(quorlin.samples, 0.99) / Percentile(paths[relay].samples, 0.99));
}
}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
  const std::string label = argc > 2 ? argv[2] : "";
  WindowClassArgs windowClass;
  windowClass.name = "Winamp v1.x";
  windowClass.procedure = PlayerProc;
  if (count <= 0 || !RegisterWindowClass(windowClass) ||
      !CreateWindowA("Winamp v1.x", "Winamp", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, GetModuleHandleA(nullptr),
                     nullptr)) {
    std::printf("action latency: cannot create the player window\n");
    return 1;
  }
  // One relay process per path: every process then serves one turn of each round, as Quorlin.
  HWND quorlin = FindWindowA(QUORLIN_WINDOW_CLASS, QUORLIN_WINDOW_TITLE);
  HWND timeoutRelay = FindWindowA("QuorlinBenchRelay", "timeout-relay");
  HWND relay = FindWindowA("QuorlinBenchRelay", "relay");
  HWND direct = FindWindowA("QuorlinBenchRelay", "direct-send");
  if (!quorlin || !timeoutRelay || !relay || !direct) {
    std::printf("action latency: Quorlin or one of the three relays is not running\n");
    return 1;
  }
  for (const Action& action : kActions) {
    // Round-robin, so that the machine's moods fall on every path alike; the first rounds warm up.
    std::vector<Path> paths = {
        {"Quorlin (1037)", quorlin, WM_EXECACTION, true, false, {}},
        {"time-out relay", timeoutRelay, kTimeoutRelay, false, false, {}},
        {"relay", relay, kRelay, false, false, {}},
        {"direct send", direct, kDirect, false, true, {}},
    };
    if (!Measure(action, paths, count)) return 1;
    Report(action, label, paths);
  }
  return 0;
}
