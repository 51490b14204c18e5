#include "main_func_win.h"

#include <windows.h>
#include <shellapi.h>

#include <cstring>
#include <vector>

#include "constants.h"
#include "player/start_errors.h"
#include "settings/proc.h"

std::string ReadLauncherPath() {
  // Only the right to query values: a standard user may read the machine-wide key but not
  // write it, and asking for more would turn a stored path into "cannot open".
  HKEY key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kLauncherKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
    return kErrorOpenKey;
  std::string result = kErrorQueryValue;
  DWORD size = 0;
  if (RegQueryValueExA(key, kPathValue, nullptr, nullptr, nullptr, &size) == ERROR_SUCCESS &&
      size <= kMaxPathValueBytes) {
    // One byte more than asked for, so that data stored without its zero still ends in one.
    std::vector<char> data(size + 1, '\0');
    DWORD got = size;
    if (RegQueryValueExA(key, kPathValue, nullptr, nullptr, reinterpret_cast<BYTE*>(data.data()), &got) ==
            ERROR_SUCCESS &&
        got <= size)
      result.assign(data.data(), strnlen(data.data(), got));
  }
  RegCloseKey(key);
  return result;
}

bool WriteLauncherPath(const std::string& path) {
  HKEY key;
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, kLauncherKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                      nullptr, &key, nullptr) != ERROR_SUCCESS)
    return false;
  bool written = RegSetValueExA(key, kPathValue, 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                                static_cast<DWORD>(path.size() + 1)) == ERROR_SUCCESS;
  RegCloseKey(key);
  return written;
}

void LaunchController(const std::string& path) {
  const std::string folder = FolderOfPath(path);
  HINSTANCE started = ShellExecuteA(nullptr, "open", path.c_str(), nullptr,
                                    folder.empty() ? nullptr : folder.c_str(), SW_SHOWNORMAL);
  const int code = static_cast<int>(reinterpret_cast<INT_PTR>(started));
  if (code > 32) return;
  if (const char* text = StartErrorText(code)) MessageBoxA(nullptr, text, kErrorCaption, MB_ICONWARNING);
}
