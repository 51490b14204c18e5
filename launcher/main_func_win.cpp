#include "main_func_win.h"

#include <windows.h>
#include <shellapi.h>

#include <cstring>

#include "player/start_errors.h"
#include "base/path_part.h"

void ReadLauncherPath(PathText& path) {
  // Only the right to query values: a standard user may read the machine-wide key but not
  // write it, and asking for more would turn a stored path into "cannot open".
  HKEY key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kLauncherKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
    lstrcpynA(path.text, kErrorOpenKey, sizeof path.text);
    return;
  }
  DWORD size = 0;
  bool read = false;
  if (RegQueryValueExA(key, kPathValue, nullptr, nullptr, nullptr, &size) == ERROR_SUCCESS &&
      size <= kMaxPathValueBytes) {
    // The buffer holds one byte more than the largest value taken, so data stored without its
    // zero still ends in one.
    DWORD got = size;
    read = RegQueryValueExA(key, kPathValue, nullptr, nullptr, reinterpret_cast<BYTE*>(path.text), &got) ==
               ERROR_SUCCESS &&
           got <= size;
    if (read) path.text[strnlen(path.text, got)] = '\0';
  }
  if (!read) lstrcpynA(path.text, kErrorQueryValue, sizeof path.text);
  RegCloseKey(key);
}

bool WriteLauncherPath(const char* path) {
  HKEY key;
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, kLauncherKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                      nullptr, &key, nullptr) != ERROR_SUCCESS)
    return false;
  bool written = RegSetValueExA(key, kPathValue, 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(path),
                                static_cast<DWORD>(std::strlen(path) + 1)) == ERROR_SUCCESS;
  RegCloseKey(key);
  return written;
}

void LaunchController(const char* path) {
  char folder[MAX_PATH] = "";
  const size_t folderLength = FolderPartLength(path);
  if (folderLength < sizeof folder) lstrcpynA(folder, path, static_cast<int>(folderLength + 1));
  HINSTANCE started =
      ShellExecuteA(nullptr, "open", path, nullptr, folder[0] ? folder : nullptr, SW_SHOWNORMAL);
  const int code = static_cast<int>(reinterpret_cast<INT_PTR>(started));
  if (code > 32) return;
  if (const char* text = StartErrorText(code)) MessageBoxA(nullptr, text, kErrorCaption, MB_ICONWARNING);
}
