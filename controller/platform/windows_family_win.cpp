/*
 * Asks the system's version information whether Windows of the 95 platform family is running.
 */
#include "platform/windows_family_win.h"

#include <windows.h>

bool OnWindows95Family() {
  OSVERSIONINFOA version{};
  version.dwOSVersionInfoSize = sizeof version;
  return GetVersionExA(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
}
