/* The hook library's keyboard procedure, built into the benchmark so it can be called in a
   loop, beside an empty procedure that only passes the event on. */
#include "../hook/hook_win.c"

LRESULT BenchKeyHookProc(int code, WPARAM wParam, LPARAM lParam) { return KeyHookProc(code, wParam, lParam); }

LRESULT BenchEmptyHookProc(int code, WPARAM wParam, LPARAM lParam) {
  return CallNextHookEx(0, code, wParam, lParam);
}
