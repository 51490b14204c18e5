// The program's icon in the notification area.
#pragma once
#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>

#include "platform/desktop.h"

class TrayIcon {
 public:
  // The icon of `window`, which gets its clicks (WM_TRAYICON).
  explicit TrayIcon(HWND window) : window_(window) {}
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;

  // Puts the icon in the notification area, with the status and tooltip last set.
  bool Add();
  void Delete();
  // Shows the player's state in the icon (the status watcher's view); Main is the program icon.
  void SetStatus(TrayStatus status);
  // Shows `tip` (cut to the tooltip's limit) as the icon's tooltip when it is not shown already.
  void SetTip(const std::u16string& tip);

 private:
  NOTIFYICONDATAW Data(TrayStatus status);

  HWND window_;
  std::atomic<TrayStatus> status_{TrayStatus::Main};
  // The tooltip shown, kept for the icon's next change and for adding it again when the taskbar
  // comes back. Starts as the program's name.
  std::mutex tipLock_;
  std::u16string tip_ = u"Quorlin";
};

// The message the shell broadcasts when the taskbar is (re)created: the icon must be added again.
UINT TaskbarCreatedMessage();
