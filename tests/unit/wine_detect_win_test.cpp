// Tells the tests whether they run under Wine, whose profile functions rewrite whole files.
#include <windows.h>

bool RunningUnderWine() {
  HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}
