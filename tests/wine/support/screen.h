// What the screen shows, for the integration tests: the program's tray icon (in Wine's
// virtual-desktop taskbar) and screenshots kept for a look.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace wt {

using Pixels = std::vector<COLORREF>;

// The pixels of a screen rectangle, as the screen shows them.
Pixels ScreenPixels(const RECT& r);
// Which of the program's icons ("Main", "Play", "Pause", "Stop") the notification area shows;
// empty when none. The icons come from the test program's own resources, which are Quorlin's.
std::string TrayIcon();
// Waits up to `milliseconds` for the tray to show `icon`; reports how long it took.
bool TrayShows(const std::string& icon, DWORD milliseconds);
// Keeps the screen as "<QUORLIN_SHOT>-<what>.bmp" when the environment names QUORLIN_SHOT.
void Shot(const char* what);

}  // namespace wt
