/*
 * Keeps the notification-area icon in step with the player's status and the tooltip. Data builds
 * each record: it picks the icon resource by status and copies the tooltip under its lock, so a
 * tooltip set from another thread and a status change on the main thread read one consistent
 * string. SetStatus and SetTip send a modify only when their value actually changes; Add sends the
 * last values kept.
 */
#include "core/tray_icon_win.h"

#include <shellapi.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "quorlin_wire.h"

namespace {
const char* IconName(TrayStatus status) {
  switch (status) {
    case TrayStatus::Play: return "Play";
    case TrayStatus::Pause: return "Pause";
    case TrayStatus::Stop: return "Stop";
    case TrayStatus::Main: break;
  }
  return "Main";
}

}  // namespace

// The structure of the version 5 shell (Windows 2000 on), whose tooltip holds 127 characters;
// the fields of later versions are not used.
NOTIFYICONDATAW TrayIcon::Data(TrayStatus status) {
  NOTIFYICONDATAW data{};
  data.cbSize = NOTIFYICONDATAW_V2_SIZE;
  data.hWnd = window_;
  data.uID = 0;
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = WM_TRAYICON;
  data.hIcon = LoadIconA(GetModuleHandleA(nullptr), IconName(status));
  std::lock_guard<std::mutex> hold(tipLock_);
  // The tooltip is cut to the field's size less one, so the zeroed last unit always ends the
  // string.
  const size_t length = std::min(tip_.size(), sizeof data.szTip / sizeof data.szTip[0] - 1);
  for (size_t i = 0; i < length; ++i) data.szTip[i] = static_cast<wchar_t>(tip_[i]);
  return data;
}

bool TrayIcon::Add() {
  NOTIFYICONDATAW data = Data(status_.load());
  return Shell_NotifyIconW(NIM_ADD, &data) != FALSE;
}

void TrayIcon::Delete() {
  NOTIFYICONDATAW data{};
  data.cbSize = NOTIFYICONDATAW_V2_SIZE;
  data.hWnd = window_;
  data.uID = 0;
  Shell_NotifyIconW(NIM_DELETE, &data);
}

void TrayIcon::SetStatus(TrayStatus status) {
  // exchange stores the new status and returns the old one, so repeating a status sends nothing to
  // the shell.
  if (status_.exchange(status) == status) return;
  NOTIFYICONDATAW data = Data(status);
  Shell_NotifyIconW(NIM_MODIFY, &data);
}

void TrayIcon::SetTip(const std::u16string& tip) {
  {
    std::lock_guard<std::mutex> hold(tipLock_);
    if (tip_ == tip) return;
    tip_ = tip;
  }
  NOTIFYICONDATAW data = Data(status_.load());
  Shell_NotifyIconW(NIM_MODIFY, &data);
}

UINT TaskbarCreatedMessage() {
  // Registered once on first use and kept for every later call.
  static const UINT message = RegisterWindowMessageA("TaskbarCreated");
  return message;
}
