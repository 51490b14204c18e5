/* The keyboard and mouse hook library: turns the Windows key held with a listed key, and a
   middle-button press, into message 1037 to the controller's window. Plain C without a C
   runtime: the system maps this library into every process that receives input. */
#include <windows.h>

#include "quorlin_wire.h"

/* The controller's process installs the hooks; every other process the system maps the
   library into reads the handles from this shared section, so CallNextHookEx gets the real
   handle there too (NT ignores it, the 95 family needs it). */
__attribute__((section(".shared"), shared)) HHOOK KeyboardHookHandle = 0;
__attribute__((section(".shared"), shared)) HHOOK MouseHookHandle = 0;

static HINSTANCE ModuleHandle;

/* Position = the index posted to the controller. */
static const BYTE HotKeyTable[22] = {
    'X', 'Z', 'C', 'V', 'B', 'Q', 'A', 'T', 'W', 'U', 'P',
    'S', 'G', 'H', 'Y', 'N', 'I', VK_UP, VK_DOWN, VK_RIGHT, VK_LEFT, 'L',
};

static const WORD MouseTable[1] = {WM_MBUTTONDOWN};

/* Looked up only for a matching event. With no controller window the event is passed on:
   swallowing it would lose the user's key or click for nothing. */
static BOOL PostToController(WPARAM index, LPARAM source) {
  HWND controller = FindWindowA(QUORLIN_WINDOW_CLASS, QUORLIN_WINDOW_TITLE);
  return controller && PostMessageA(controller, WM_EXECACTION, index, source);
}

static LRESULT CALLBACK KeyHookProc(int code, WPARAM wParam, LPARAM lParam) {
  /* A release has both transition bits (30: previous state, 31: transition) set.
     Wine answers GetAsyncKeyState from a per-thread cache for 50 ms after it saw a key up, so
     there a Windows key pressed just before the letter can still read as up. */
  if (code >= 0 && (lParam & 0xC0000000) != 0xC0000000 &&
      ((GetAsyncKeyState(VK_LWIN) & 0x8000) || (GetAsyncKeyState(VK_RWIN) & 0x8000))) {
    for (int i = 0; i < (int)sizeof HotKeyTable; i++) {
      if (HotKeyTable[i] == wParam) {
        if (PostToController(i, 0)) return 1;
        break;
      }
    }
  }
  return CallNextHookEx(KeyboardHookHandle, code, wParam, lParam);
}

static LRESULT CALLBACK MouseHookProc(int code, WPARAM wParam, LPARAM lParam) {
  if (code >= 0 && wParam == MouseTable[0] && PostToController(0, 1)) return 1;
  return CallNextHookEx(MouseHookHandle, code, wParam, lParam);
}

BOOLEAN WINAPI SetHook(void) {
  KeyboardHookHandle = SetWindowsHookExA(WH_KEYBOARD, KeyHookProc, ModuleHandle, 0);
  MouseHookHandle = SetWindowsHookExA(WH_MOUSE, MouseHookProc, ModuleHandle, 0);
  return KeyboardHookHandle && MouseHookHandle;
}

BOOLEAN WINAPI RemoveHook(void) {
  return UnhookWindowsHookEx(KeyboardHookHandle) && UnhookWindowsHookEx(MouseHookHandle);
}

/* The entry point itself (no C runtime to call it). */
BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  (void)reserved;
  if (reason == DLL_PROCESS_ATTACH) ModuleHandle = instance;
  return TRUE;
}
