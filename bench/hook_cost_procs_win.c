/* The hook library's keyboard procedure, built into the benchmark so it can be called in a
   loop, beside an empty procedure that only passes the event on. Both pass it on through the
   same trivial function instead of the system's CallNextHookEx: under Wine that call alone
   costs from 8 to 50 us depending on the wineserver's load, which would drown the library's
   own work. */
#include <windows.h>

static LRESULT WINAPI BenchPassOn(HHOOK hook, int code, WPARAM wParam, LPARAM lParam) {
  (void)hook;
  return code + (LRESULT)wParam + lParam == 42;
}
#define CallNextHookEx BenchPassOn
#include "../hook/hook_win.c"

LRESULT BenchKeyHookProc(int code, WPARAM wParam, LPARAM lParam) { return KeyHookProc(code, wParam, lParam); }

LRESULT BenchEmptyHookProc(int code, WPARAM wParam, LPARAM lParam) { return BenchPassOn(0, code, wParam, lParam); }
