// The Win32 desktop. Hot info and the tray icon belong to the main window: the program plugs
// its own display and icon in with SetWindowHooks once the window exists.
#pragma once
#include <functional>
#include <string>

#include "platform/desktop.h"

struct DesktopWindowHooks {
  std::function<void(const std::string& text, int lines)> displayHotInfo;
  std::function<void(TrayStatus status)> setTrayStatus;
  std::function<void(const std::u16string& tip)> setTrayTip;
};

class Win32Desktop : public Desktop {
 public:
  // Call on the main thread before any other thread starts; until then hot info and tray
  // changes go nowhere.
  void SetWindowHooks(const DesktopWindowHooks& hooks) { hooks_ = hooks; }

  int ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) override;
  void DisplayHotInfo(const std::string& text, int lines) override;
  void SetTrayStatus(TrayStatus status) override;
  void SetTrayTip(const std::u16string& tip) override;
  int StartProgram(const std::string& file, const std::string& folder) override;
  void Sleep(unsigned milliseconds) override;
  uint32_t TickCount() override;
  LocalTime Now() override;

 private:
  DesktopWindowHooks hooks_;
  OpenBoxes openBoxes_;
};
