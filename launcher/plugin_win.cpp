#include "plugin_win.h"

#include <cstring>

#include "about_win.h"
#include "constants.h"
#include "main_func_win.h"
#include "quorlin_wire.h"

GeneralPurposePlugin LauncherPlugin = {kPluginVersion, kDescription, LauncherInit, LauncherConfig, LauncherQuit,
                                       nullptr, nullptr};

namespace {
// An empty value is what a cancelled browse leaves behind; an error text stands in for a path
// that could not be read.
bool IsUsablePath(const char* path) {
  return path[0] != '\0' && std::strncmp(path, kErrorPrefix, std::strlen(kErrorPrefix)) != 0;
}
}  // namespace

int LauncherInit() {
  PathText path;
  ReadLauncherPath(path);
  if (IsUsablePath(path.text)) {
    LaunchController(path.text);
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
