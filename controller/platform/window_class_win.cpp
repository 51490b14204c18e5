/*
 * Registers a window class from WindowClassArgs, filling only the WNDCLASSA fields those arguments
 * carry.
 */
#include "window_class_win.h"

bool RegisterWindowClass(const WindowClassArgs& args) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = args.procedure;
  windowClass.hInstance = args.instance ? args.instance : GetModuleHandleA(nullptr);
  windowClass.hIcon = args.icon;
  windowClass.hCursor = args.cursor;
  windowClass.hbrBackground = args.background;
  windowClass.lpszClassName = args.name;
  // A name already registered also counts as success, so registering the same name twice returns
  // true.
  return RegisterClassA(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}
