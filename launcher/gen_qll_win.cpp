// gen_qll.dll: the player's entry into the launcher plug-in, its only export.
#include "plugin_win.h"

extern "C" __declspec(dllexport) GeneralPurposePlugin* winampGetGeneralPurposePlugin() { return &LauncherPlugin; }
