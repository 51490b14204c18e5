// Hook cost: the keyboard hook procedure for keystrokes that are not hotkeys (what every
// process pays for every key while Quorlin runs), against an empty procedure, in one run.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

extern "C" LRESULT BenchKeyHookProc(int code, WPARAM wParam, LPARAM lParam);
extern "C" LRESULT BenchEmptyHookProc(int code, WPARAM wParam, LPARAM lParam);

namespace {

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  return double(to.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

// Nanoseconds per call, the best of several rounds (the machine is shared and noisy).
template <class Proc>
double NanosecondsPerCall(Proc proc, int calls) {
  // Typed letters, digits and Enter: none is a hotkey without the Windows key, and the letters
  // that are hotkeys take the library through its table.
  static const WPARAM keys[] = {'E', 'R', 'K', 'M', '1', VK_RETURN, 'B', 'X'};
  double best = 1e9;
  for (int round = 0; round < 7; ++round) {
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    for (int i = 0; i < calls; ++i) proc(HC_ACTION, keys[i & 7], 0x00300001);
    QueryPerformanceCounter(&end);
    best = std::min(best, Seconds(start, end) * 1e9 / calls);
  }
  return best;
}

}  // namespace

int main() {
  const int calls = 100000;
  double hook = NanosecondsPerCall(BenchKeyHookProc, calls);
  double empty = NanosecondsPerCall(BenchEmptyHookProc, calls);
  // Both pass the event on: what is left is the library's own work per keystroke.
  double own = hook - empty;
  std::printf("hook cost: %.0f ns per keystroke, the empty procedure %.0f ns (ratio %.2f)\n", hook, empty,
              hook / empty);
  std::printf("hook cost: the library's own work %.0f ns per keystroke (target < 1000 ns) -> %s\n", own,
              own < 1000 ? "target met" : "target NOT met");
  return 0;
}
