// Key latency: from a key press to the player's command, end to end, through the hook library
// (HotKeyModifier=Win: Win+B) and through a system hotkey (HotKeyModifier=Ctrl+Alt: Ctrl+Alt+B),
// each against the relay, a process that holds the system hotkey Ctrl+Alt+Shift+B and sends the
// same command straight on (the least any design can do), round-robin in the same run.
// This process plays the player (a window of its class noting when next-track arrives) and
// holds the keyboard focus, so the keyboard hook runs in its thread as it takes its messages.
// Usage: bench_key_latency.exe <program folder with Quorlin.exe> <bench_relay.exe> [presses]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "latency_stats_win.h"
#include "platform/message_loop_win.h"
#include "platform/window_class_win.h"
#include "quorlin_wire.h"

namespace {
constexpr WPARAM kNextTrack = 40048;

LARGE_INTEGER arrived;
bool commandArrived = false;

LRESULT CALLBACK PlayerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && wParam == kNextTrack) {
    QueryPerformanceCounter(&arrived);
    commandArrived = true;
    return 0;
  }
  if (message == WM_USER) return 0;  // stopped, for any query
  return DefWindowProcA(window, message, wParam, lParam);
}

void Key(WORD vk, bool release) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.dwFlags = release ? KEYEVENTF_KEYUP : 0;
  SendInput(1, &in, sizeof in);
}

struct Path {
  const char* name;
  std::vector<WORD> modifiers;  // held before the letter, in this order
  std::vector<double> samples;
};

// Presses the modifiers, lets Wine's key state cache see them (it answers GetAsyncKeyState
// from a cache for 50 ms), times B from its press to the command, and releases everything.
bool Press(Path& path, bool keep) {
  for (WORD vk : path.modifiers) Key(vk, false);
  PumpMessagesFor(80);
  commandArrived = false;
  LARGE_INTEGER sent;
  QueryPerformanceCounter(&sent);
  Key('B', false);
  const bool done = PumpMessagesUntil([] { return commandArrived; }, 3000);
  Key('B', true);
  for (auto vk = path.modifiers.rbegin(); vk != path.modifiers.rend(); ++vk) Key(*vk, true);
  if (done && keep) path.samples.push_back(Microseconds(arrived.QuadPart - sent.QuadPart));
  PumpMessagesFor(30);
  return done;
}

bool Start(const std::string& commandLine, const std::string& folder, PROCESS_INFORMATION& process) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  std::string line = commandLine;
  return CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, folder.empty() ? nullptr : folder.c_str(),
                        &startup, &process) != FALSE;
}

void Close(HWND window, PROCESS_INFORMATION& process) {
  PostMessageA(window, WM_CLOSE, 0, 0);
  WaitForSingleObject(process.hProcess, 10000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

HWND WaitForWindow(const char* className) {
  HWND found = nullptr;
  PumpMessagesUntil([&] { return (found = FindWindowA(className, nullptr)) != nullptr; }, 10000);
  return found;
}

// One run of Quorlin.exe with `modifier`, round-robin against the relay.
bool Measure(const std::string& folder, const char* modifier, Path& quorlinPath, Path& direct, int count) {
  const std::string ini = folder + "\\Quorlin.ini";
  const std::string settings = std::string("[Main]\r\nLang=\r\nWarningOnClose=False\r\nAutoSavePls=False\r\n") +
                               "[Hot Info]\r\nShowWinampStatus=False\r\nShowInfoOnPlay=False\r\n"
                               "ShowPrevNextTrackInfo=False\r\n[Settings]\r\nHotKeyModifier=" + modifier + "\r\n";
  HANDLE file = CreateFileA(ini.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  if (file == INVALID_HANDLE_VALUE) return false;
  WriteFile(file, settings.data(), static_cast<DWORD>(settings.size()), &written, nullptr);
  CloseHandle(file);

  PROCESS_INFORMATION process{};
  if (!Start("\"" + folder + "\\Quorlin.exe\"", folder, process)) return false;
  HWND quorlin = WaitForWindow(QUORLIN_WINDOW_CLASS);
  PumpMessagesFor(1500);  // start-up ends after the window: the hook and the hotkeys follow
  bool ok = quorlin != nullptr;
  for (int i = -10; ok && i < count; ++i) ok = Press(quorlinPath, i >= 0) && Press(direct, i >= 0);
  if (!ok) std::printf("key latency: no command arrived with HotKeyModifier=%s\n", modifier);
  if (quorlin) Close(quorlin, process);
  return ok;
}

void Report(const Path& quorlinPath, const Path& direct) {
  for (const Path* path : {&quorlinPath, &direct})
    std::printf("key latency: %-26s p50 %8.1f us  p99 %8.1f us\n", path->name, Percentile(path->samples, 0.5),
                Percentile(path->samples, 0.99));
  std::printf("key latency: %s / direct  p50 %.2fx  p99 %.2fx\n", quorlinPath.name,
              Percentile(quorlinPath.samples, 0.5) / Percentile(direct.samples, 0.5),
              Percentile(quorlinPath.samples, 0.99) / Percentile(direct.samples, 0.99));
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::printf("usage: bench_key_latency <program folder> <bench_relay.exe> [presses]\n");
    return 2;
  }
  const std::string folder = argv[1];
  const int count = argc > 3 ? std::atoi(argv[3]) : 200;

  WindowClassArgs playerClass;
  playerClass.name = "Winamp v1.x";
  playerClass.procedure = PlayerProc;
  WindowClassArgs focusClass;
  focusClass.name = "QuorlinBenchFocus";
  if (!RegisterWindowClass(playerClass) || !RegisterWindowClass(focusClass) ||
      !CreateWindowA("Winamp v1.x", "Winamp", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr)) {
    std::printf("key latency: cannot create the player window\n");
    return 1;
  }
  HWND focus = CreateWindowA(focusClass.name, "focus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200, nullptr,
                             nullptr, GetModuleHandleA(nullptr), nullptr);
  SetForegroundWindow(focus);
  SetFocus(focus);
  PumpMessagesFor(500);

  PROCESS_INFORMATION relayProcess{};
  if (!Start(std::string("\"") + argv[2] + "\"", "", relayProcess)) {
    std::printf("key latency: cannot start the relay\n");
    return 1;
  }
  HWND relay = WaitForWindow("QuorlinBenchRelay");
  if (!relay) return 1;

  Path hook{"Quorlin, hook (Win+B)", {VK_LWIN}, {}};
  Path hookDirect{"direct (Ctrl+Alt+Shift+B)", {VK_CONTROL, VK_MENU, VK_SHIFT}, {}};
  Path hotkey{"Quorlin, hotkey (Ctrl+Alt+B)", {VK_CONTROL, VK_MENU}, {}};
  Path hotkeyDirect{"direct (Ctrl+Alt+Shift+B)", {VK_CONTROL, VK_MENU, VK_SHIFT}, {}};
  const bool ok = Measure(folder, "Win", hook, hookDirect, count) && Measure(folder, "Ctrl+Alt", hotkey, hotkeyDirect, count);
  Close(relay, relayProcess);
  if (!ok) return 1;
  std::printf("key latency: %d presses each, from the key's press to the player's command\n", count);
  Report(hook, hookDirect);
  Report(hotkey, hotkeyDirect);
  return 0;
}
