// The folder picker over the shell's folder browser.
#include <windows.h>

#include "quorlin_wire.h"
#include <shlobj.h>

#include "platform/shell_items_win.h"
#include "ui/browse_folder.h"
#include "settings/settings.h"

SettingsFileOutcome BrowseWinampFolder(SettingsStore& settings) {
  const std::string title = settings.Lang()->Other.SelectDir;
  char displayName[MAX_PATH + 1] = {};
  BROWSEINFOA info = {};
  // The main window, found by its class and title "Quorlin", owns the picker.
  info.hwndOwner = FindWindowA(QUORLIN_WINDOW_CLASS, QUORLIN_WINDOW_TITLE);
  info.pidlRoot = nullptr;
  info.pszDisplayName = displayName;
  info.lpszTitle = title.c_str();
  info.ulFlags = BIF_RETURNONLYFSDIRS;
  LPITEMIDLIST list = SHBrowseForFolderA(&info);
  if (!list) return SettingsFileOutcome::Ready;  // cancelled; Wine may have scribbled on displayName, which is never read
  char path[MAX_PATH + 1] = {};
  SettingsFileOutcome outcome = SettingsFileOutcome::Ready;
  if (SHGetPathFromIDListA(list, path)) {
    const std::string folder = PickedFolderToWinAmpPath(path);
    settings.Update([&folder](TSettings& s) { s.WinAmpPath = folder; });
    outcome = settings.Save();
  }
  FreeItemList(list);
  return outcome;
}
