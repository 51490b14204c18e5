// The main window procedure: routes tray clicks, menu commands, hotkeys, socket events and the
// hot-info messages to the parts that handle them.
#include <windows.h>

#include "actions/actions.h"
#include "actions/outcome_messages.h"
#include "actions/workers.h"
#include "core/program_win.h"
#include "core/tray_icon_win.h"
#include "platform/main_thread.h"
#include "player/player_link.h"
#include "remote/remote_server_win.h"
#include "resources/resource_ids.h"
#include "settings/settings.h"
#include "ui/about_dialog_win.h"
#include "ui/hot_info.h"
#include "ui/hot_info_win.h"
#include "ui/hot_key_help.h"
#include "ui/tray_menu_win.h"
#include "ui/settings_dialog_win.h"

namespace {

void OnTrayLeftClick() {
  const PlayerStatus status = ThePlayerLink.GetStatus();
  if (status == PlayerStatus::Playing || status == PlayerStatus::Paused)
    RunAction(3);  // Pause Track
  else if (status == PlayerStatus::NotRunning)
    RunAction(16);  // Run WinAmp
  else
    RunAction(1);  // Play Track
}

void OnTrayRightClick(HWND window) {
  SetForegroundWindow(window);
  POINT at{};
  GetCursorPos(&at);
  TrackPopupMenu(TrayMenuHandle, 0, at.x, at.y, 0, window, nullptr);
  // Without this the menu of a background window does not close on the next click elsewhere.
  PostMessageA(window, WM_NULL, 0, 0);
}

void ConfirmClose(HWND window) {
  if (CurrentSettings()->WarningOnClose) {
    LangSnapshot lang = CurrentLang();
    if (MessageBoxA(window, lang->Other.ConfirmExit.c_str(), lang->Other.Warning.c_str(),
                    MB_YESNO | MB_ICONINFORMATION) != IDYES)
      return;
  }
  SendMessageA(window, WM_CLOSE, 0, 0);
}

void SetTimerAction(int32_t action) {
  UpdateSettings([action](TSettings& s) { s.Timer.Action = action; });
  ReportOutcome(SaveSettings());
}

void OnCommand(HWND window, WORD command) {
  switch (command) {
    case IDM_HIDE_PROGRAM:
      UpdateSettings([](TSettings& s) { s.HideProgram = !s.HideProgram; });
      ApplyHideProgram();
      return;
    case IDM_HOTKEYS: ShowHotKeyHelp(); return;
    case IDM_ABOUT: OpenAboutDialog(window); return;
    case IDM_CLOSE: ConfirmClose(window); return;
    case IDM_SETTINGS: OpenSettingsDialog(window, StartWorkers); return;
    case IDM_GENERATE_INI: GenerateIniFileOnRequest(); return;
    case IDM_ACTION_IN_TIME: ToggleClockTimer(); return;
    case IDM_ACTION_AFTER_TIME: ToggleCountdownTimer(); return;
    case IDM_TIMER_MACROS: SetTimerAction(20); return;
    default:
      // 202..220 choose timer actions 1..19.
      if (command >= IDM_TIMER_ACTION_FIRST && command <= IDM_TIMER_ACTION_LAST)
        SetTimerAction(command - IDM_TIMER_MACROS);
      return;
  }
}

}  // namespace

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DESTROY:
      // The hot button panel shares the class; only the main window's end is the program's.
      if (window == MainWnd) ShutDown();
      return 0;
    case WM_PAINT: PaintHotInfo(window); return 0;
    case WM_TIMER:
      if (wParam == hotinfo::kTimerId) HotInfoTick(window);
      return 0;
    case WM_DRAWITEM: DrawMenuItem(wParam, lParam); return 0;
    case WM_MEASUREITEM: MeasureMenuItem(wParam, lParam); return 0;
    case WM_COMMAND: OnCommand(window, LOWORD(wParam)); return 0;
    case WM_TRAYICON:
      if (lParam == WM_LBUTTONUP) OnTrayLeftClick();
      else if (lParam == WM_RBUTTONUP) OnTrayRightClick(window);
      return 0;
    case WM_EXECACTION:
      ExecAction(static_cast<uint8_t>(wParam & 0xFF), static_cast<uint8_t>(lParam & 0xFF));
      return 0;
    case WM_SOCKETEVENT: HandleSocketEvent(wParam, lParam); return 0;
    case WM_MAINTHREADCALL: RunQueuedMainThreadCalls(); return 0;
    default:
      if (message == TaskbarCreatedMessage() && message != 0) {
        AddTrayIcon(window);
        return 0;
      }
      return DefWindowProcA(window, message, wParam, lParam);
  }
}
