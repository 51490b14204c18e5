// The player's general-purpose plug-in record, and the one the launcher hands to the player.
#pragma once
#include <windows.h>

// Field order and widths are the player's: seven 32-bit fields.
struct GeneralPurposePlugin {
  int version;  // kPluginVersion
  const char* description;
  int (*init)();  // 0: the plug-in started
  void (*config)();
  void (*quit)();
  HWND hwndParent;         // filled in by the player before init: its main window
  HINSTANCE hDllInstance;  // filled in by the player: this plug-in's module
};

constexpr int kPluginVersion = 0x10;

extern GeneralPurposePlugin LauncherPlugin;

// Starts Quorlin from the stored path, or, when none is usable, shows the error box and then
// the dialog. Always 0: the launcher never keeps the player from starting.
int LauncherInit();
// The player's configure button: the dialog.
void LauncherConfig();
// The player is closing: closes Quorlin's main window, if there is one.
void LauncherQuit();
