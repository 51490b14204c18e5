// The launcher's work: the stored path of Quorlin's program file, and starting it. Texts are
// zero-terminated in fixed buffers: the plug-in lives in the player's process and carries no
// string library (which would triple its size).
#pragma once
#include "constants.h"

// A path, or the error text that stands in for it.
struct PathText {
  char text[kPathTextSize];
};

// The stored path (the value's text up to its first zero), or kErrorOpenKey / kErrorQueryValue.
void ReadLauncherPath(PathText& path);
// Stores `path` as the value (REG_EXPAND_SZ, with its zero); false when it cannot be written.
bool WriteLauncherPath(const char* path);
// Starts the program at `path` in its own folder; a start failure the shell's error table
// names is shown in a warning box.
void LaunchController(const char* path);
