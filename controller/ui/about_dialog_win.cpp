#include "ui/about_dialog_win.h"

#include <shellapi.h>

#include <string>

#include "resources/resource_ids.h"
#include "ui/dialog_support_win.h"
#include "ui/open_windows_win.h"

namespace {

// Lines separated by CR LF; the last one is Russian.
const wchar_t AboutText[] =
    L"Quorlin version 3.2\r\n"
    L"Written by the Quorlin developers\r\n"
    // "If you find any errors or have suggestions : "
    L"\x0415\x0441\x043B\x0438 \x0432\x044B \x043D\x0430\x0439\x0434\x0435\x0442\x0435 "
    L"\x043A\x0430\x043A\x0438\x0435 \x043B\x0438\x0431\x043E \x043E\x0448\x0438\x0431\x043A\x0438 "
    L"\x0438\x043B\x0438 \x0443 \x0432\x0430\x0441 \x0435\x0441\x0442\x044C "
    L"\x043F\x0440\x0435\x0434\x043B\x043E\x0436\x0435\x043D\x0438\x044F : ";
const wchar_t AboutEmail[] = L"mail@quorlin.example";
const wchar_t AboutHomePage[] = L"http://quorlin.example/";

constexpr COLORREF kLinkBlue = RGB(0, 0, 255);

bool IsLink(int id) { return id == IDC_ABOUT_EMAIL || id == IDC_ABOUT_WEB; }

// The dialog's font, underlined, for the two links; kept as the dialog's property so that it
// is deleted with the dialog.
const wchar_t kLinkFontProperty[] = L"QuorlinLinkFont";

void MakeLinks(HWND dialog) {
  LOGFONTW font{};
  HFONT dialogFont = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
  if (!dialogFont || !GetObjectW(dialogFont, sizeof font, &font)) return;
  font.lfUnderline = TRUE;
  HFONT linkFont = CreateFontIndirectW(&font);
  if (!linkFont) return;
  if (!SetPropW(dialog, kLinkFontProperty, linkFont)) {
    DeleteObject(linkFont);
    return;
  }
  for (int id : {IDC_ABOUT_EMAIL, IDC_ABOUT_WEB})
    SendDlgItemMessageW(dialog, id, WM_SETFONT, reinterpret_cast<WPARAM>(linkFont), FALSE);
}

void FreeLinks(HWND dialog) {
  if (HANDLE font = RemovePropW(dialog, kLinkFontProperty)) DeleteObject(font);
}

// The e-mail address opens the mail program, the home page the browser: whatever the shell
// has for each.
void OpenLink(HWND dialog, int id) {
  const std::wstring target = id == IDC_ABOUT_EMAIL ? std::wstring(L"mailto:") + AboutEmail : AboutHomePage;
  ShellExecuteW(dialog, L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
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
}

}  // namespace

void OpenAboutDialog(HWND owner, Desktop& desktop, const TLang& lang) {
  if (!ClaimOpenWindow(OpenWindowKind::About)) return;
  // Held until the dialog and its controls are gone, and over the failure message below.
  VisualStyles styles;
  INT_PTR result = DialogBoxParamW(GetModuleHandleW(nullptr), L"AboutDlg", owner, AboutDlgProc, 0);
  ReleaseOpenWindow(OpenWindowKind::About);
  if (result == -1) ShowDialogFailure(desktop, lang);
}

INT_PTR CALLBACK AboutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      SetOpenWindow(OpenWindowKind::About, dialog);
      SetDlgItemTextW(dialog, IDC_ABOUT_TEXT, AboutText);
      SetDlgItemTextW(dialog, IDC_ABOUT_EMAIL, AboutEmail);
      SetDlgItemTextW(dialog, IDC_ABOUT_WEB, AboutHomePage);
      MakeLinks(dialog);
      CentreOnScreen(dialog);
      return TRUE;
    case WM_PAINT:
      // Drawn before the dialog's own painting, which follows.
      PaintIcon(dialog);
      return FALSE;
    case WM_CTLCOLORSTATIC:
      if (!IsLink(GetDlgCtrlID(reinterpret_cast<HWND>(lParam)))) return FALSE;
      SetTextColor(reinterpret_cast<HDC>(wParam), kLinkBlue);
      SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
      return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_SETCURSOR:
      if (!IsLink(GetDlgCtrlID(reinterpret_cast<HWND>(wParam)))) return FALSE;
      SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_HAND)));
      SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
      return TRUE;
    case WM_COMMAND:
      if (IsLink(LOWORD(wParam)) && HIWORD(wParam) == STN_CLICKED) OpenLink(dialog, LOWORD(wParam));
      // Esc and Enter, which the dialog manager sends as Cancel and OK, close it.
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, 0);
      return TRUE;
    case WM_CLOSE: EndDialog(dialog, 0); return FALSE;
    case WM_DESTROY:
      FreeLinks(dialog);
      SetOpenWindow(OpenWindowKind::About, nullptr);
      return FALSE;
    default: return FALSE;
  }
}
