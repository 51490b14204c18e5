#include "core/tray_icon_win.h"

#include <shellapi.h>

#include <atomic>
#include <cstring>

#include "core/program_win.h"

namespace {
std::atomic<TrayStatus> currentStatus{TrayStatus::Main};

const char* IconName(TrayStatus status) {
  switch (status) {
    case TrayStatus::Play: return "Play";
    case TrayStatus::Pause: return "Pause";
    case TrayStatus::Stop: return "Stop";
    case TrayStatus::Main: break;
  }
  return "Main";
}

// The 88-byte structure of the first shell versions: every system accepts it.
NOTIFYICONDATAA IconData(HWND window, TrayStatus status) {
  NOTIFYICONDATAA data{};
  data.cbSize = NOTIFYICONDATAA_V1_SIZE;
  data.hWnd = window;
  data.uID = 0;
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = WM_TRAYICON;
  data.hIcon = LoadIconA(GetModuleHandleA(nullptr), IconName(status));
  std::strncpy(data.szTip, ProgramName, 63);
  return data;
}
}  // namespace

bool AddTrayIcon(HWND window) {
  NOTIFYICONDATAA data = IconData(window, currentStatus.load());
  return Shell_NotifyIconA(NIM_ADD, &data) != FALSE;
}

void DeleteTrayIcon(HWND window) {
  NOTIFYICONDATAA data{};
  data.cbSize = NOTIFYICONDATAA_V1_SIZE;
  data.hWnd = window;
  data.uID = 0;
  Shell_NotifyIconA(NIM_DELETE, &data);
}

void SetTrayIconStatus(HWND window, TrayStatus status) {
  if (currentStatus.exchange(status) == status) return;
  NOTIFYICONDATAA data = IconData(window, status);
  Shell_NotifyIconA(NIM_MODIFY, &data);
}

UINT TaskbarCreatedMessage() {
  static const UINT message = RegisterWindowMessageA("TaskbarCreated");
  return message;
}
