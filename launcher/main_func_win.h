// The launcher's work: the stored path of Quorlin's program file, and starting it.
#pragma once
#include <string>

// The stored path (the value's text up to its first zero), or kErrorOpenKey / kErrorQueryValue.
std::string ReadLauncherPath();
// Stores `path` as the value (REG_EXPAND_SZ, with its zero); false when it cannot be written.
bool WriteLauncherPath(const std::string& path);
// Starts the program at `path` in its own folder; a start failure the shell's error table
// names is shown in a warning box.
void LaunchController(const std::string& path);
