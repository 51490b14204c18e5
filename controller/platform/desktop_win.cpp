#include <windows.h>
#include <shellapi.h>

#include "platform/desktop_win.h"
#include "platform/system_library_win.h"
#include "platform/wide_text_win.h"

int Win32Desktop::ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  return openBoxes_.Show(text, caption, flags, [&] {
    // Held while the box is up: Wine's user32 otherwise loads the common controls for the
    // box's buttons itself and keeps them for the program's life (see system_library_win.h).
    SystemLibrary controls("comctl32.dll");
    return MessageBoxW(nullptr, WideFromUtf8(text).c_str(), WideFromUtf8(caption).c_str(), flags);
  });
}

void Win32Desktop::DisplayHotInfo(const std::string& text, int lines) {
  if (hooks_.displayHotInfo) hooks_.displayHotInfo(text, lines);
}

void Win32Desktop::SetTrayStatus(TrayStatus status) {
  if (hooks_.setTrayStatus) hooks_.setTrayStatus(status);
}

void Win32Desktop::SetTrayTip(const std::u16string& tip) {
  if (hooks_.setTrayTip) hooks_.setTrayTip(tip);
}

int Win32Desktop::StartProgram(const std::string& file, const std::string& folder) {
  HINSTANCE code =
      ShellExecuteA(nullptr, "open", file.c_str(), nullptr, folder.empty() ? nullptr : folder.c_str(), SW_SHOWNORMAL);
  return static_cast<int>(reinterpret_cast<INT_PTR>(code));
}

void Win32Desktop::Sleep(unsigned ms) { ::Sleep(ms); }

uint32_t Win32Desktop::TickCount() { return GetTickCount(); }

LocalTime Win32Desktop::Now() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  return {t.wHour, t.wMinute, t.wSecond};
}
