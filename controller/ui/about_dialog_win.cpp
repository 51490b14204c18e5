#include "ui/about_dialog_win.h"

#include <string>

#include "resources/resource_ids.h"
#include "ui/dialog_support_win.h"
#include "ui/open_windows_win.h"

namespace {

// Lines separated by CR LF; the last one is Russian, in code page 1251.
const char AboutText[] =
    "Quorlin version 3.2\r\n"
    "Written by the Quorlin developers\r\n"
    // "If you find any errors or have suggestions : "
    "\xC5\xF1\xEB\xE8 \xE2\xFB \xED\xE0\xE9\xE4\xE5\xF2\xE5 \xEA\xE0\xEA\xE8\xE5 \xEB\xE8\xE1\xEE "
    "\xEE\xF8\xE8\xE1\xEA\xE8 \xE8\xEB\xE8 \xF3 \xE2\xE0\xF1 \xE5\xF1\xF2\xFC "
    "\xEF\xF0\xE5\xE4\xEB\xEE\xE6\xE5\xED\xE8\xFF : ";
const char AboutEmail[] = "mail@quorlin.example";
const char AboutHomePage[] = "http://quorlin.example/";

constexpr UINT kCyrillicCodePage = 1251;

// The text is in code page 1251 whatever the system's own code page is: handed over as
// Unicode it reads in Russian on every system that knows that code page. Elsewhere it goes as
// it is, as every other text of the program does.
void SetCyrillicText(HWND dialog, int id, const char* text) {
  int length = MultiByteToWideChar(kCyrillicCodePage, 0, text, -1, nullptr, 0);
  if (length > 0) {
    std::wstring wide(static_cast<size_t>(length), L'\0');
    if (MultiByteToWideChar(kCyrillicCodePage, 0, text, -1, &wide[0], length) == length &&
        SetDlgItemTextW(dialog, id, wide.c_str()))
      return;
  }
  SetDlgItemTextA(dialog, id, text);
}

void PaintIcon(HWND dialog) {
  HWND group = GetDlgItem(dialog, IDC_ABOUT_GROUP);
  HICON icon = LoadIconA(GetModuleHandleA(nullptr), "Main");
  if (group && icon) {
    if (HDC dc = GetDC(group)) {
      DrawIcon(dc, 10, 20, icon);
      ReleaseDC(group, dc);
    }
  }
  // The edit takes the focus with its text selected; the text is never to show selected.
  SendDlgItemMessageA(dialog, IDC_ABOUT_TEXT, EM_SETSEL, static_cast<WPARAM>(-1), 0);
}

}  // namespace

void OpenAboutDialog(HWND owner, Desktop& desktop, const TLang& lang) {
  if (!ClaimOpenWindow(OpenWindowKind::About)) return;
  // Held until the dialog and its controls are gone, and over the failure message below.
  VisualStyles styles;
  INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), "AboutDlg", owner, AboutDlgProc, 0);
  ReleaseOpenWindow(OpenWindowKind::About);
  if (result == -1) ShowDialogFailure(desktop, lang);
}

INT_PTR CALLBACK AboutDlgProc(HWND dialog, UINT message, WPARAM, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      SetOpenWindow(OpenWindowKind::About, dialog);
      SetCyrillicText(dialog, IDC_ABOUT_TEXT, AboutText);
      SetDlgItemTextA(dialog, IDC_ABOUT_EMAIL, AboutEmail);
      SetDlgItemTextA(dialog, IDC_ABOUT_WEB, AboutHomePage);
      CentreOnScreen(dialog);
      return TRUE;
    case WM_PAINT:
      // Drawn before the dialog's own painting, which follows.
      PaintIcon(dialog);
      return FALSE;
    case WM_CLOSE: EndDialog(dialog, 0); return FALSE;
    case WM_DESTROY: SetOpenWindow(OpenWindowKind::About, nullptr); return FALSE;
    default: return FALSE;
  }
}
