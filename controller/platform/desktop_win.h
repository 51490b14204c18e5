// How the main window plugs its hot-info display and tray icon into the Win32 desktop.
#pragma once
#include <functional>
#include <string>

#include "platform/desktop.h"

struct DesktopWindowHooks {
  std::function<void(const std::string& text, int lines)> displayHotInfo;
  std::function<void(TrayStatus status)> setTrayStatus;
};

// Call on the main thread before any worker starts.
void SetDesktopWindowHooks(const DesktopWindowHooks& hooks);
