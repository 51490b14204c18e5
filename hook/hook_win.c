/* The keyboard and mouse hook library: turns the Windows key held with a listed key, and a
   middle-button press, into message 1037 to the controller's window, as far as the controller's
   hook mode asks for them (quorlin_wire.h). Plain C without a C runtime: the system maps this
   library into every process that receives input. */
#include <windows.h>

#include "hot_keys.h"
#include "quorlin_wire.h"

/* Per process, as every process the library is mapped into has its own copy: only the
   controller's process sets them (SetHook), and only it unhooks them. A section shared by all
   those processes would let any of them change what RemoveHook unhooks. Elsewhere they stay 0,
   which the NT family's CallNextHookEx ignores anyway. */
static HHOOK KeyboardHookHandle = 0;
static HHOOK MouseHookHandle = 0;

static HINSTANCE ModuleHandle;

static const WORD MouseTable[1] = {WM_MBUTTONDOWN};

/* Looked up only for an event that may be the controller's. With no controller window the event
   is passed on: swallowing it would lose the user's key or click for nothing. */
static HWND FindController(void) { return FindWindowA(QUORLIN_WINDOW_CLASS, QUORLIN_WINDOW_TITLE); }

/* What the controller asks the hooks to take; a property of its window (quorlin_wire.h). */
static unsigned long HookMode(HWND controller) {
  return (unsigned long)(ULONG_PTR)GetPropA(controller, QUORLIN_HOOK_MODE_PROP);
}

static int CtrlDown(void) {
  return (GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0;
}

static LRESULT CALLBACK KeyHookProc(int code, WPARAM wParam, LPARAM lParam) {
  /* GetAsyncKeyState is asked only for a press of a listed key.
     Wine answers GetAsyncKeyState from a per-thread cache for 50 ms after it saw a key up, so
     there a Windows key pressed just before the letter can still read as up. */
  if (code >= 0 && HotKeyAction((unsigned)wParam, (unsigned long)lParam, 1) >= 0) {
    int windowsKeyDown = (GetAsyncKeyState(VK_LWIN) & 0x8000) || (GetAsyncKeyState(VK_RWIN) & 0x8000);
    int index = HotKeyAction((unsigned)wParam, (unsigned long)lParam, windowsKeyDown);
    HWND controller = index >= 0 ? FindController() : 0;
    if (controller && HotKeysByHook(HookMode(controller)) && PostMessageA(controller, WM_EXECACTION, index, 0))
      return 1;
  }
  return CallNextHookEx(KeyboardHookHandle, code, wParam, lParam);
}

static LRESULT CALLBACK MouseHookProc(int code, WPARAM wParam, LPARAM lParam) {
  if (code >= 0 && wParam == MouseTable[0]) {
    HWND controller = FindController();
    if (controller && MiddleClickTaken(HookMode(controller), CtrlDown) && PostMessageA(controller, WM_EXECACTION, 0, 1))
      return 1;
  }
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
