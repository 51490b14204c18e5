// Start-up time of two builds of Quorlin.exe, seen from outside: from just before CreateProcess
// until the program is ready, that is
//   - its main window (class and title "Quorlin") exists,
//   - its tray icon shows in the notification area (Wine's virtual-desktop taskbar), and
//   - its keyboard hook is installed: a key pressed in another process runs the hook there.
// The last is seen by a witness: this program started again with --witness, whose window holds
// the focus and presses a key that is no hotkey every 2 ms. Once the hook is installed the
// system maps the hook library into the witness to run the hook procedure on that key; the
// witness notices the library's load and sets an event. A fresh witness per run, ended before
// Quorlin closes, so that no process keeps the library's file from being deleted.
//
// Usage: startup_probe.exe CURRENT_EXE BASE_EXE RUNS
// Runs each program RUNS times after two warm-up runs each, alternating which goes first,
// closes each instance with WM_CLOSE and waits for its exit; prints min, median and p90 of each
// and the ratio current / base.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <functional>
#include <string>
#include <vector>

#include "platform/message_loop_win.h"
#include "platform/window_class_win.h"
#include "support/screen.h"

namespace {

constexpr DWORD kReadyLimitMs = 20000;
constexpr DWORD kExitLimitMs = 10000;
constexpr char kWitnessClass[] = "QuorlinStartupWitness";

double Now() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// ---- The witness -------------------------------------------------------------------------

// ntdll's load notification: the witness learns of the hook library's load as it happens,
// without polling the module list.
struct DllNotificationData {
  ULONG flags;
  const void* fullName;  // UNICODE_STRING*
  const struct { USHORT length; USHORT maximum; const wchar_t* text; }* baseName;
  void* base;
  ULONG size;
};
using DllNotification = void(CALLBACK*)(ULONG reason, const DllNotificationData* data, void* context);
using LdrRegisterDllNotificationFn = LONG(NTAPI*)(ULONG flags, DllNotification callback, void* context,
                                                  void** cookie);
constexpr ULONG kDllLoaded = 1;

volatile LONG hookLoaded = 0;

// "QLHook.dll", or "QLHook<n>.dll" when an earlier file could not be deleted.
void CALLBACK OnDllNotification(ULONG reason, const DllNotificationData* data, void*) {
  if (reason != kDllLoaded || !data || !data->baseName || !data->baseName->text) return;
  const size_t length = data->baseName->length / sizeof(wchar_t);
  if (length >= 6 && _wcsnicmp(data->baseName->text, L"QLHook", 6) == 0) InterlockedExchange(&hookLoaded, 1);
}

LRESULT CALLBACK WitnessProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// A key no hotkey uses, without the Windows key: the hook procedure passes it on.
void PressHarmlessKey() {
  INPUT keys[2] = {};
  for (INPUT& key : keys) {
    key.type = INPUT_KEYBOARD;
    key.ki.wVk = VK_F24;
  }
  keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, keys, sizeof(INPUT));
}

int Witness(const char* upName, const char* seenName) {
  auto registerNotification = reinterpret_cast<LdrRegisterDllNotificationFn>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "LdrRegisterDllNotification")));
  void* cookie = nullptr;
  if (!registerNotification || registerNotification(0, OnDllNotification, nullptr, &cookie) != 0) {
    std::fprintf(stderr, "witness: no DLL load notification\n");
    return 1;
  }
  HANDLE up = OpenEventA(EVENT_MODIFY_STATE, FALSE, upName);
  HANDLE seen = OpenEventA(EVENT_MODIFY_STATE, FALSE, seenName);
  if (!up || !seen) return 1;
  WindowClassArgs windowClass;
  windowClass.name = kWitnessClass;
  windowClass.procedure = WitnessProc;
  if (!RegisterWindowClass(windowClass)) return 1;
  HWND window = CreateWindowA(kWitnessClass, "witness", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 200, 100,
                              nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!window) return 1;
  SetForegroundWindow(window);
  SetFocus(window);
  // The keys go to the foreground window's thread: without the focus the witness sees nothing.
  if (!PumpMessagesUntil([&] { return GetForegroundWindow() == window; }, 5000)) {
    std::fprintf(stderr, "witness: did not get the focus\n");
    return 1;
  }
  SetEvent(up);
  bool told = false;
  for (;;) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) return 0;
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    if (!told && hookLoaded) {
      SetEvent(seen);
      told = true;
    }
    if (!told) PressHarmlessKey();
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 2, QS_ALLINPUT);
  }
}

// ---- The tray icon -----------------------------------------------------------------------

// The colour the program's "Main" icon is mostly painted in, drawn at tray size over a colour
// it does not use; taken from the program file itself, so each build is looked for by its own.
COLORREF MainIconColour(const std::string& exe) {
  HMODULE module = LoadLibraryExA(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  HICON icon = module ? static_cast<HICON>(LoadImageA(module, "Main", IMAGE_ICON, 16, 16, 0)) : nullptr;
  if (!icon) {
    std::fprintf(stderr, "no icon \"Main\" in %s\n", exe.c_str());
    std::exit(1);
  }
  const COLORREF colour = wt::MainColourOf(icon);
  DestroyIcon(icon);
  FreeLibrary(module);
  return colour;
}

// True when the right end of Wine's taskbar shows at least 10 pixels near `colour`.
bool TrayShows(COLORREF colour) { return wt::CountNear(wt::TrayEndPixels(), colour) >= 10; }

// ---- One run -----------------------------------------------------------------------------

struct Program {
  std::string name, exe, folder;
  COLORREF icon;
  std::vector<double> window, tray, hook, ready;
};

std::string Folder(const std::string& exe) {
  size_t slash = exe.find_last_of("\\/");
  return slash == std::string::npos ? "." : exe.substr(0, slash);
}

bool WaitUntil(const std::function<bool()>& done, DWORD milliseconds) {
  const double end = Now() + milliseconds;
  while (!done()) {
    if (Now() >= end) return false;
    Sleep(5);
  }
  return true;
}

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "startup_probe: %s\n", what.c_str());
  std::exit(1);
}

HANDLE Start(const std::string& commandLine, const std::string& folder) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  std::string line = commandLine;
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &startup, &process))
    return nullptr;
  CloseHandle(process.hThread);
  return process.hProcess;
}

void CloseAndWait(HWND window, HANDLE process, const char* what) {
  if (window) PostMessageA(window, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process, kExitLimitMs) != WAIT_OBJECT_0) {
    TerminateProcess(process, 1);
    WaitForSingleObject(process, kExitLimitMs);
    Fail(std::string(what) + " did not end on WM_CLOSE");
  }
  CloseHandle(process);
}

void RunOnce(Program& program, const std::string& self, bool keep) {
  if (FindWindowA("Quorlin", "Quorlin")) Fail("a Quorlin window is open before the run");
  // The last instance's icon must have gone, or it would be taken for this one's.
  if (!WaitUntil([&] { return !TrayShows(program.icon); }, 5000)) Fail("the tray still shows an icon");

  const std::string upName = "QuorlinStartupUp" + std::to_string(GetCurrentProcessId());
  const std::string seenName = "QuorlinStartupSeen" + std::to_string(GetCurrentProcessId());
  HANDLE up = CreateEventA(nullptr, TRUE, FALSE, upName.c_str());
  HANDLE seen = CreateEventA(nullptr, TRUE, FALSE, seenName.c_str());
  HANDLE witness = Start("\"" + self + "\" --witness " + upName + " " + seenName, "");
  if (!witness) Fail("cannot start the witness");
  HANDLE waits[2] = {up, witness};
  if (WaitForMultipleObjects(2, waits, FALSE, 10000) != WAIT_OBJECT_0) Fail("the witness did not come up");

  const double start = Now();
  HANDLE quorlin = Start("\"" + program.exe + "\"", program.folder);
  if (!quorlin) Fail("cannot start " + program.exe);
  double window = 0, tray = 0, hook = 0;
  HWND main = nullptr;
  while (!(window && tray && hook)) {
    if (Now() - start > kReadyLimitMs) {
      TerminateProcess(quorlin, 1);
      TerminateProcess(witness, 1);
      Fail(program.name + " not ready within the limit (window " + (window ? "yes" : "no") + ", tray " +
           (tray ? "yes" : "no") + ", hook " + (hook ? "yes" : "no") + ")");
    }
    if (WaitForSingleObject(quorlin, 0) == WAIT_OBJECT_0) Fail(program.name + " ended during start-up");
    if (!window && (main = FindWindowA("Quorlin", "Quorlin"))) window = Now() - start;
    if (!tray && TrayShows(program.icon)) tray = Now() - start;
    if (!hook && WaitForSingleObject(seen, 1) == WAIT_OBJECT_0) hook = Now() - start;
  }
  if (keep) {
    program.window.push_back(window);
    program.tray.push_back(tray);
    program.hook.push_back(hook);
    program.ready.push_back(std::max({window, tray, hook}));
  }
  // The witness holds the hook library: it goes first, so that Quorlin can delete the file.
  CloseAndWait(FindWindowA(kWitnessClass, nullptr), witness, "the witness");
  CloseAndWait(main, quorlin, program.name.c_str());
  CloseHandle(up);
  CloseHandle(seen);
}

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  size_t rank = static_cast<size_t>(std::ceil(p * values.size()));
  return values[rank ? rank - 1 : 0];
}

void Report(const Program& program) {
  std::printf("%-8s ready  min %7.1f  median %7.1f  p90 %7.1f ms   (median: window %.1f, tray %.1f, hook %.1f)\n",
              program.name.c_str(), Percentile(program.ready, 0), Percentile(program.ready, 0.5),
              Percentile(program.ready, 0.9), Percentile(program.window, 0.5), Percentile(program.tray, 0.5),
              Percentile(program.hook, 0.5));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--witness") return Witness(argv[2], argv[3]);
  if (argc != 4) {
    std::fprintf(stderr, "usage: startup_probe CURRENT_EXE BASE_EXE RUNS\n");
    return 2;
  }
  const int runs = std::atoi(argv[3]);
  if (runs < 1 || runs > 10000) Fail("RUNS must be from 1 to 10000");
  char self[MAX_PATH];
  if (!GetModuleFileNameA(nullptr, self, sizeof self)) Fail("no program path");
  Program current{"current", argv[1], Folder(argv[1]), 0, {}, {}, {}, {}};
  Program base{"base", argv[2], Folder(argv[2]), 0, {}, {}, {}, {}};
  current.icon = MainIconColour(current.exe);
  base.icon = MainIconColour(base.exe);

  // Warm-up: the first start writes the Start-menu shortcuts and fills Wine's caches.
  for (int i = 0; i < 2; ++i) {
    RunOnce(current, self, false);
    RunOnce(base, self, false);
  }
  for (int i = 0; i < runs; ++i) {
    Program& first = i % 2 ? base : current;
    Program& second = i % 2 ? current : base;
    RunOnce(first, self, true);
    RunOnce(second, self, true);
  }
  std::printf("start-up, process start to ready (main window, tray icon, hook): %d runs each, alternating\n",
              runs);
  Report(current);
  Report(base);
  std::printf("ratio current / base: median %.3f  min %.3f  p90 %.3f\n",
              Percentile(current.ready, 0.5) / Percentile(base.ready, 0.5),
              Percentile(current.ready, 0) / Percentile(base.ready, 0),
              Percentile(current.ready, 0.9) / Percentile(base.ready, 0.9));
  return 0;
}
