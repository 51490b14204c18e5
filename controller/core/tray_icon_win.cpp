#include "core/tray_icon_win.h"

#include <shellapi.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "core/program_win.h"

namespace {
std::atomic<TrayStatus> currentStatus{TrayStatus::Main};

// The tooltip shown, kept for the icon's next change and for adding it again when the taskbar
// comes back. Starts as the program's name.
std::mutex tipLock;
std::u16string currentTip = u"Quorlin";

const char* IconName(TrayStatus status) {
  switch (status) {
    case TrayStatus::Play: return "Play";
    case TrayStatus::Pause: return "Pause";
    case TrayStatus::Stop: return "Stop";
    case TrayStatus::Main: break;
  }
  return "Main";
}

// The structure of the version 5 shell (Windows 2000 on), whose tooltip holds 127 characters;
// the fields of later versions are not used.
NOTIFYICONDATAW IconData(HWND window, TrayStatus status) {
  NOTIFYICONDATAW data{};
  data.cbSize = NOTIFYICONDATAW_V2_SIZE;
  data.hWnd = window;
  data.uID = 0;
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = WM_TRAYICON;
  data.hIcon = LoadIconA(GetModuleHandleA(nullptr), IconName(status));
  std::lock_guard<std::mutex> hold(tipLock);
  const size_t length = std::min(currentTip.size(), sizeof data.szTip / sizeof data.szTip[0] - 1);
  for (size_t i = 0; i < length; ++i) data.szTip[i] = static_cast<wchar_t>(currentTip[i]);
  return data;
}
}  // namespace

bool AddTrayIcon(HWND window) {
  NOTIFYICONDATAW data = IconData(window, currentStatus.load());
  return Shell_NotifyIconW(NIM_ADD, &data) != FALSE;
}

void DeleteTrayIcon(HWND window) {
  NOTIFYICONDATAW data{};
  data.cbSize = NOTIFYICONDATAW_V2_SIZE;
  data.hWnd = window;
  data.uID = 0;
  Shell_NotifyIconW(NIM_DELETE, &data);
}

void SetTrayIconStatus(HWND window, TrayStatus status) {
  if (currentStatus.exchange(status) == status) return;
  NOTIFYICONDATAW data = IconData(window, status);
  Shell_NotifyIconW(NIM_MODIFY, &data);
}

void SetTrayIconTip(HWND window, const std::u16string& tip) {
  {
    std::lock_guard<std::mutex> hold(tipLock);
    if (currentTip == tip) return;
    currentTip = tip;
  }
  NOTIFYICONDATAW data = IconData(window, currentStatus.load());
  Shell_NotifyIconW(NIM_MODIFY, &data);
}

UINT TaskbarCreatedMessage() {
  static const UINT message = RegisterWindowMessageA("TaskbarCreated");
  return message;
}
