// The main window procedure: routes tray clicks, menu commands, hotkeys, socket events and the
// hot-info messages to the parts that handle them.
#include <windows.h>

#include "actions/actions.h"
#include "actions/outcome_messages.h"
#include "core/program_win.h"
#include "core/tray_icon_win.h"
#include "platform/main_thread.h"
#include "platform/wide_text_win.h"
#include "player/player_link.h"
#include "resources/resource_ids.h"
#include "settings/settings.h"
#include "ui/about_dialog_win.h"
#include "ui/hot_info.h"
#include "ui/hot_info_win.h"
#include "ui/hot_button_panel_win.h"
#include "ui/hot_key_help.h"
#include "ui/tray_menu_win.h"
#include "ui/settings_dialog_win.h"

void Program::OnTrayLeftClick() { RunAction(parts_.actions, PlayPauseAction(parts_.player.GetStatus())); }

void Program::OnHotKey(LPARAM lParam) {
  const KeyDecision decision = DecideKey(input_, HIWORD(lParam), LOWORD(lParam));
  if (decision.kind == KeyDecision::Kind::Action)
    ExecAction(parts_.actions, static_cast<uint8_t>(decision.index), 0);
  else if (decision.kind == KeyDecision::Kind::PlayPause)
    RunAction(parts_.actions, PlayPauseAction(parts_.player.GetStatus()));
}

// A middle click the hook let through reached the tray icon.
void Program::OnTrayMiddleClick() {
  const bool ctrlHeld = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  if (panel_ && DecideMiddleClick(input_.panelClick, ClickPlace::TrayIcon, ctrlHeld) == ClickOutcome::OpenedByTrayIcon)
    panel_->Open();
}

// Without the watcher nothing keeps the tooltip up to date: it is made afresh as the pointer
// rests on the icon, at most once a second (the shell repeats the message while it moves).
void Program::OnTrayHover() {
  if (parts_.workers.Running().watcher) return;
  const DWORD now = GetTickCount();
  if (tipMadeAt_ && now - *tipMadeAt_ < 1000) return;
  tipMadeAt_ = now;
  if (trayIcon_) trayIcon_->SetTip(parts_.workers.TrayTip());
}

void Program::OnTrayRightClick() {
  SetForegroundWindow(mainWnd_);
  POINT at{};
  GetCursorPos(&at);
  trayMenuAt_ = at;
  TrackPopupMenu(trayMenuHandle_, 0, at.x, at.y, 0, mainWnd_, nullptr);
  // Without this the menu of a background window does not close on the next click elsewhere.
  PostMessageA(mainWnd_, WM_NULL, 0, 0);
}

void Program::ConfirmClose() {
  if (parts_.settings.Current()->WarningOnClose) {
    LangSnapshot lang = parts_.settings.Lang();
    if (MessageBoxW(mainWnd_, WideFromUtf8(lang->Other.ConfirmExit).c_str(), WideFromUtf8(lang->Other.Warning).c_str(),
                    MB_YESNO | MB_ICONINFORMATION) != IDYES)
      return;
  }
  SendMessageA(mainWnd_, WM_CLOSE, 0, 0);
}

void Program::SetTimerAction(int32_t action) {
  parts_.settings.Update([action](TSettings& s) { s.Timer.Action = action; });
  ReportOutcome(desktop_, parts_.settings, parts_.settings.Save());
}

void Program::OnCommand(WORD command) {
  Workers& workers = parts_.workers;
  SettingsStore& settings = parts_.settings;
  switch (command) {
    case IDM_HIDE_PROGRAM:
      settings.Update([](TSettings& s) { s.HideProgram = !s.HideProgram; });
      ApplyHideProgram();
      return;
    case IDM_HOTKEYS: ShowHotKeyHelp(desktop_, settings.Lang()->HotKey, input_, refusedHotKeys_); return;
    case IDM_OPEN_PANEL:
      if (panel_) panel_->OpenAt(trayMenuAt_);
      return;
    case IDM_ABOUT: OpenAboutDialog(mainWnd_, desktop_, *settings.Lang()); return;
    case IDM_CLOSE: ConfirmClose(); return;
    case IDM_SETTINGS:
      OpenSettingsDialog(mainWnd_, desktop_, settings, [this, &workers] {
        workers.Start();
        ApplyInputChoices(false);
      });
      return;
    case IDM_GENERATE_INI: GenerateIniFileOnRequest(desktop_, settings); return;
    case IDM_ACTION_IN_TIME: workers.ToggleClockTimer(); return;
    case IDM_ACTION_AFTER_TIME: workers.ToggleCountdownTimer(); return;
    case IDM_TIMER_MACROS: SetTimerAction(20); return;
    default:
      // 202..220 choose timer actions 1..19.
      if (command >= IDM_TIMER_ACTION_FIRST && command <= IDM_TIMER_ACTION_LAST)
        SetTimerAction(command - IDM_TIMER_MACROS);
      return;
  }
}

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
  }
  // Null for a window of this class made without a program (the hot button panel, until it
  // takes its own procedure).
  auto* program = reinterpret_cast<Program*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (!program) return DefWindowProcA(window, message, wParam, lParam);
  return program->OnMessage(window, message, wParam, lParam);
}

LRESULT Program::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Until CreateWindowEx has returned the main window is not known: its first messages take
  // the default.
  if (window != mainWnd_) return DefWindowProcA(window, message, wParam, lParam);
  switch (message) {
    case WM_DESTROY: ShutDown(); return 0;
    case WM_PAINT:
      if (hotInfo_) hotInfo_->Paint();
      else ValidateRect(window, nullptr);
      return 0;
    case WM_TIMER:
      if (wParam == hotinfo::kTimerId && hotInfo_) hotInfo_->Tick();
      if (wParam == RemoteSweepTimerId) remote_.Sweep();
      return 0;
    case WM_DRAWITEM: trayMenu_.Draw(lParam); return 0;
    case WM_MEASUREITEM: trayMenu_.Measure(lParam); return 0;
    case WM_COMMAND: OnCommand(LOWORD(wParam)); return 0;
    case WM_TRAYICON:
      if (lParam == WM_LBUTTONUP) OnTrayLeftClick();
      else if (lParam == WM_RBUTTONUP) OnTrayRightClick();
      else if (lParam == WM_MBUTTONUP) OnTrayMiddleClick();
      else if (lParam == WM_MOUSEMOVE) OnTrayHover();
      return 0;
    case WM_EXECACTION:
      ExecAction(parts_.actions, static_cast<uint8_t>(wParam & 0xFF), static_cast<uint8_t>(lParam & 0xFF));
      return 0;
    case WM_HOTKEY: OnHotKey(lParam); return 0;
    case WM_SOCKETEVENT: remote_.HandleSocketEvent(wParam, lParam); return 0;
    case WM_MAINTHREADCALL: RunQueuedMainThreadCalls(); return 0;
    default:
      if (message == TaskbarCreatedMessage() && message != 0) {
        if (trayIcon_) trayIcon_->Add();
        return 0;
      }
      return DefWindowProcA(window, message, wParam, lParam);
  }
}
