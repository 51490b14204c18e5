/*
 * Helpers the dialogs share: registering the common-control classes, centring a window, reading a
 * control's text and reporting a dialog that cannot be made.
 */
#include "ui/dialog_support_win.h"

#include <commctrl.h>

#include "platform/desktop.h"
#include "settings/settings.h"

VisualStyles::VisualStyles() {
  using InitFn = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
  // When the export is not found, init stays empty and the call below is skipped.
  auto init = library_.Function<InitFn>("InitCommonControlsEx");
  INITCOMMONCONTROLSEX classes{};
  classes.dwSize = sizeof classes;
  classes.dwICC = ICC_STANDARD_CLASSES;
  // A system without these classes draws the dialogs with its own controls: nothing to report.
  if (init) init(&classes);
}

void CentreOnScreen(HWND window) {
  RECT frame{};
  GetWindowRect(window, &frame);
  // For example, a 1920-wide screen and a 300-wide window give x = 960 - 150 = 810.
  int x = GetSystemMetrics(SM_CXSCREEN) / 2 - (frame.right - frame.left) / 2;
  int y = GetSystemMetrics(SM_CYSCREEN) / 2 - (frame.bottom - frame.top) / 2;
  SetWindowPos(window, HWND_TOP, x, y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
}

std::string ControlText(HWND control) {
  int length = control ? GetWindowTextLengthA(control) : 0;
  if (length <= 0) return std::string();
  // The extra byte holds the terminator GetWindowTextA writes, and the resize then drops it along
  // with any shortfall.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  int copied = GetWindowTextA(control, &text[0], length + 1);
  text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
  return text;
}

void ShowDialogFailure(Desktop& desktop, const TLang& lang) {
  desktop.ShowMessageBox(lang.Other.Error, lang.Other.Error, mb::kOk);
}
