#include "about_win.h"

#include <shlobj.h>


#include "constants.h"
#include "main_func_win.h"
#include "plugin_win.h"
#include "resource_ids.h"

// The module this code is linked into: the plug-in's own, whatever the player filled in.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {
HINSTANCE OwnModule() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

void InitDialog(HWND dialog) {
  SetDlgItemTextA(dialog, IDC_ABOUT_TEXT, kAboutText);
  SetDlgItemTextA(dialog, IDC_CONTACT_MAIL, kContactMail);
  SetDlgItemTextA(dialog, IDC_HOME_PAGE, kHomePage);
  PathText path;
  ReadLauncherPath(path);
  SetDlgItemTextA(dialog, IDC_PROGRAM_PATH, path.text);
  const int x = GetSystemMetrics(SM_CXSCREEN) / 2 - 175;
  const int y = GetSystemMetrics(SM_CYSCREEN) / 2 - 75;
  SetWindowPos(dialog, HWND_TOP, x, y, 351, 190, SWP_SHOWWINDOW);
}

void PaintIcon(HWND dialog) {
  HWND group = GetDlgItem(dialog, IDC_ABOUT_GROUP);
  HICON icon = LoadIconA(OwnModule(), "Main");  // a shared resource icon: nothing to destroy
  HDC dc = group && icon ? GetDC(group) : nullptr;
  if (dc) {
    DrawIcon(dc, 10, 20, icon);
    ReleaseDC(group, dc);
  }
  // The dialog manager selects the first edit's text when it gets the focus: never show the
  // about text selected.
  SendDlgItemMessageA(dialog, IDC_ABOUT_TEXT, EM_SETSEL, static_cast<WPARAM>(-1), 0);
}

void BrowseAndStore(HWND dialog) {
  // Stored whatever the browse window gave: a cancel stores the empty path, as the user sees.
  char path[MAX_PATH + 1];
  BrowseForProgram(LauncherPlugin.hwndParent, path);
  SetDlgItemTextA(dialog, IDC_PROGRAM_PATH, WriteLauncherPath(path) ? path : kWriteFailed);
}
}  // namespace

void ShowLauncherDialog() {
  if (FindWindowA(nullptr, kLauncherCaption)) return;
  INT_PTR result = DialogBoxParamA(OwnModule(), "AboutDlg", LauncherPlugin.hwndParent, LauncherDlgProc, 0);
  if (result == -1) MessageBoxA(LauncherPlugin.hwndParent, kCreateDialogFailed, kErrorCaption, MB_OK);
}

INT_PTR CALLBACK LauncherDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      InitDialog(dialog);
      return TRUE;
    case WM_PAINT:
      PaintIcon(dialog);
      return FALSE;
    case WM_CLOSE:
      // The close box is the dialog's only way out; Esc's IDCANCEL is left unhandled.
      EndDialog(dialog, 0);
      return FALSE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDC_BROWSE) BrowseAndStore(dialog);
      return FALSE;
    default:
      return FALSE;
  }
}

void BrowseForProgram(HWND owner, char (&path)[MAX_PATH + 1]) {
  path[0] = '\0';
  char displayName[261] = "";
  BROWSEINFOA info = {};
  info.hwndOwner = owner;
  info.pszDisplayName = displayName;
  info.lpszTitle = kBrowseTitle;
  info.ulFlags = BIF_BROWSEINCLUDEFILES;
  LPITEMIDLIST item = SHBrowseForFolderA(&info);
  if (!item) return;
  // An item without a file-system path (a virtual folder) leaves the buffer empty.
  if (!SHGetPathFromIDListA(item, path)) path[0] = '\0';
  path[MAX_PATH] = '\0';
  CoTaskMemFree(item);
}
