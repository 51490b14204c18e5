// Tells the tests whether they run under Wine, whose profile functions rewrite whole files.
#include "platform/system_library_win.h"

bool RunningUnderWine() {
  return SystemLibrary::Resident("ntdll.dll").Function<void*>("wine_get_version") != nullptr;
}
