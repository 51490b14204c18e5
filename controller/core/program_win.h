// The program's process-wide Win32 objects, created at start-up and released at shutdown.
#pragma once
#include <windows.h>

#include "core/hook_loader_win.h"

constexpr UINT WM_TRAYICON = WM_USER + 1;     // 1025, the tray icon's notifications
constexpr UINT WM_EXECACTION = WM_USER + 13;  // 1037, from the hook library
constexpr UINT WM_SOCKETEVENT = WM_USER + 100;  // 1124, from the socket library

// Class name, title and single-instance mutex name.
constexpr char ProgramName[] = "Quorlin";

extern HWND MainWnd;
extern HMENU TrayMenuHandle;
extern HBITMAP ButtonsBitmap;
extern THookLibrary Hook;

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The shutdown sequence, run for WM_DESTROY of the main window.
void ShutDown();

// Hides the program from the task list where the system allows it (the Windows 95 family).
void ApplyHideProgram();
