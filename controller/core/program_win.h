// The program: the one place that makes every part, hands each the parts it uses, and ends
// them in order. WinMain makes one; the main window's procedure routes its messages to it.
#pragma once
#include <windows.h>

#include <memory>
#include <vector>
#include <optional>

#include "actions/input_map.h"
#include "actions/program_parts.h"
#include "core/hook_loader_win.h"
#include "core/system_hot_keys_win.h"
#include "platform/desktop_win.h"
#include "player/player_port_win.h"
#include "remote/remote_server_win.h"
#include "ui/tray_menu_win.h"
#include "quorlin_wire.h"

class HotButtonPanel;
class HotInfoBox;
class TrayIcon;

// Class name, title and single-instance mutex name.
constexpr char ProgramName[] = QUORLIN_WINDOW_CLASS;

class Program {
 public:
  explicit Program(HINSTANCE instance);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Start-up in its fixed order. False when the program cannot run; the reason has been shown.
  bool StartUp();
  // True once shutdown has given up a thread that still runs: the program must then never be
  // destroyed (the thread may still hold its parts; the end of the process takes it).
  bool ThreadsGivenUp() const { return threadsGivenUp_; }

  // The main window's messages; `window` may also be a window of the same class that is not the
  // main window (the hot button panel while it is being made).
  LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  bool CreateMainWindow();
  bool LoadTrayMenu();
  void ConnectDesktopToMainWindow();
  void StartRemoteControl();
  // Hides the program from the task list where the system allows it (the Windows 95 family).
  void ApplyHideProgram();
  // The shutdown sequence, run for WM_DESTROY of the main window.
  void ShutDown();

  // Reads the input choices from the settings and puts them in force: the system hotkeys, the
  // hook library's mode and the tray menu's panel item. What could not be registered (and, at
  // start-up, what the settings file holds that the program does not know) is told in one box
  // once the current message is done.
  void ApplyInputChoices(bool reportUnknown);
  void OnHotKey(LPARAM lParam);
  void OnTrayMiddleClick();

  void OnTrayLeftClick();
  void OnTrayRightClick();
  void OnTrayHover();
  void ConfirmClose();
  void SetTimerAction(int32_t action);
  void OnCommand(WORD command);

  HINSTANCE instance_;
  Win32Desktop desktop_;
  Win32PlayerPort port_;
  ProgramParts parts_;
  TrayMenu trayMenu_;
  RemoteServer remote_;
  HWND mainWnd_ = nullptr;
  HMENU trayMenuHandle_ = nullptr;
  HBITMAP buttonsBitmap_ = nullptr;
  std::optional<DWORD> tipMadeAt_;  // when hovering last made the tooltip
  THookLibrary hook_;
  std::unique_ptr<TrayIcon> trayIcon_;  // made with the main window
  std::unique_ptr<HotInfoBox> hotInfo_;
  std::unique_ptr<HotButtonPanel> panel_;
  InputChoices input_;
  std::vector<SystemHotKey> refusedHotKeys_;
  std::unique_ptr<RegisteredHotKeys> hotKeys_;
  POINT trayMenuAt_{};  // where the tray menu was opened: the panel item opens the panel there
  bool threadsGivenUp_ = false;
};

// The main window class's procedure: hands each message to the Program its window was made for.
LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
