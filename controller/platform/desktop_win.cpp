// The Win32 desktop. Hot info and the tray icon belong to the main window: the program
// installs its own hooks for them with SetDesktopWindowHooks once the window exists.
#include <windows.h>
#include <shellapi.h>

#include "platform/desktop.h"
#include "platform/desktop_win.h"
#include "platform/system_library_win.h"

namespace {
DesktopWindowHooks windowHooks;

class Win32Desktop : public Desktop {
 public:
  int ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) override {
    return openBoxes_.Show(text, caption, flags, [&] {
      // Held while the box is up: Wine's user32 otherwise loads the common controls for the
      // box's buttons itself and keeps them for the program's life (see system_library_win.h).
      SystemLibrary controls("comctl32.dll");
      return MessageBoxA(nullptr, text.c_str(), caption.c_str(), flags);
    });
  }
  void DisplayHotInfo(const std::string& text, int lines) override {
    if (windowHooks.displayHotInfo) windowHooks.displayHotInfo(text, lines);
  }
  void SetTrayStatus(TrayStatus status) override {
    if (windowHooks.setTrayStatus) windowHooks.setTrayStatus(status);
  }
  int StartProgram(const std::string& file, const std::string& folder) override {
    HINSTANCE code = ShellExecuteA(nullptr, "open", file.c_str(), nullptr,
                                   folder.empty() ? nullptr : folder.c_str(), SW_SHOWNORMAL);
    return static_cast<int>(reinterpret_cast<INT_PTR>(code));
  }
  void Sleep(unsigned ms) override { ::Sleep(ms); }
  uint32_t TickCount() override { return GetTickCount(); }
  LocalTime Now() override {
    SYSTEMTIME t;
    GetLocalTime(&t);
    return {t.wHour, t.wMinute, t.wSecond};
  }

 private:
  OpenBoxes openBoxes_;
};
}  // namespace

void SetDesktopWindowHooks(const DesktopWindowHooks& hooks) { windowHooks = hooks; }

Desktop& PlatformDesktop() {
  static Win32Desktop desktop;
  return desktop;
}
