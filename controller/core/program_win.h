// The program's process-wide Win32 objects, created at start-up and released at shutdown.
#pragma once
#include <windows.h>

#include "core/hook_loader_win.h"

#include "quorlin_wire.h"

// Class name, title and single-instance mutex name.
constexpr char ProgramName[] = QUORLIN_WINDOW_CLASS;

extern HWND MainWnd;
extern HMENU TrayMenuHandle;
extern HBITMAP ButtonsBitmap;
extern THookLibrary Hook;

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The shutdown sequence, run for WM_DESTROY of the main window.
void ShutDown();

// Hides the program from the task list where the system allows it (the Windows 95 family).
void ApplyHideProgram();
