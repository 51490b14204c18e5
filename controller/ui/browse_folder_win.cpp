// The folder picker over the shell's folder browser.
#include <windows.h>

#include "quorlin_wire.h"
#include <shlobj.h>

#include "platform/shell_items_win.h"
#include "platform/wide_text_win.h"
#include "ui/browse_folder.h"
#include "settings/settings.h"

SettingsFileOutcome BrowseWinampFolder(SettingsStore& settings) {
  // The title is a language text, so the wide picker; the folder is stored in the system's
  // code page, as the settings file holds it.
  const std::wstring title = WideFromUtf8(settings.Lang()->Other.SelectDir);
  wchar_t displayName[MAX_PATH + 1] = {};
  BROWSEINFOW info = {};
  // The main window, found by its class and title "Quorlin", owns the picker.
  info.hwndOwner = FindWindowA(QUORLIN_WINDOW_CLASS, QUORLIN_WINDOW_TITLE);
  info.pidlRoot = nullptr;
  info.pszDisplayName = displayName;
  info.lpszTitle = title.c_str();
  info.ulFlags = BIF_RETURNONLYFSDIRS;
  LPITEMIDLIST list = SHBrowseForFolderW(&info);
  if (!list) return SettingsFileOutcome::Ready;  // cancelled; Wine may have scribbled on displayName, which is never read
  wchar_t path[MAX_PATH + 1] = {};
  SettingsFileOutcome outcome = SettingsFileOutcome::Ready;
  if (SHGetPathFromIDListW(list, path)) {
    const std::string folder = PickedFolderToWinAmpPath(AnsiFromWide(path));
    settings.Update([&folder](TSettings& s) { s.WinAmpPath = folder; });
    outcome = settings.Save();
  }
  FreeItemList(list);
  return outcome;
}
