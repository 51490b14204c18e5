// A window class from the few fields its owners set; the rest of WNDCLASSA stays zero.
#pragma once
#include <windows.h>

struct WindowClassArgs {
  const char* name = nullptr;
  WNDPROC procedure = DefWindowProcA;
  HINSTANCE instance = nullptr;  // null: the program's own module
  HICON icon = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
};

// True when the class is registered, now or by an earlier call with the same name (a test
// fixture or a window reopened registers again).
bool RegisterWindowClass(const WindowClassArgs& args);
