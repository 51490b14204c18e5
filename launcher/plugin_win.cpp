#include "plugin_win.h"

#include <string>

#include "about_win.h"
#include "constants.h"
#include "main_func_win.h"
#include "quorlin_wire.h"

GeneralPurposePlugin LauncherPlugin = {kPluginVersion, kDescription, LauncherInit, LauncherConfig, LauncherQuit,
                                       nullptr, nullptr};

namespace {
// An empty value is what a cancelled browse leaves behind; an error text stands in for a path
// that could not be read.
bool IsUsablePath(const std::string& path) {
  return !path.empty() && path.compare(0, std::char_traits<char>::length(kErrorPrefix), kErrorPrefix) != 0;
}
}  // namespace

int LauncherInit() {
  const std::string path = ReadLauncherPath();
  if (IsUsablePath(path)) {
    LaunchController(path);
  } else {
    // Not started in this run even when the dialog stores a path: from the next start on.
    MessageBoxA(nullptr, kNoPathText, kLauncherCaption, MB_ICONERROR);
    ShowLauncherDialog();
  }
  return 0;
}

void LauncherConfig() { ShowLauncherDialog(); }

void LauncherQuit() {
  // Quorlin takes WM_CLOSE as a plain close, without the question its own Close command asks.
  if (HWND main = FindWindowA(QUORLIN_WINDOW_CLASS, QUORLIN_WINDOW_TITLE)) SendMessageA(main, WM_CLOSE, 0, 0);
}
