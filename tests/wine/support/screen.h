// What the screen shows, for the integration tests: the program's tray icon (in Wine's
// virtual-desktop taskbar) and screenshots kept for a look.
#pragma once
#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

namespace wt {

using Pixels = std::vector<COLORREF>;

// The pixels of a screen rectangle, as the screen shows them, row by row.
Pixels ScreenPixels(const RECT& r);
// The colour an icon is mostly painted in, drawn at tray size over a colour no icon here uses.
COLORREF MainColourOf(HICON icon);
// How many of `pixels` are near `colour` (each channel within 23).
size_t CountNear(const Pixels& pixels, COLORREF colour);
// The right end of Wine's taskbar (virtual desktop mode), where the tray icons are; empty when
// there is no taskbar.
Pixels TrayEndPixels();
// Which of the program's icons ("Main", "Play", "Pause", "Stop") the notification area shows;
// empty when none. The icons come from the test program's own resources, which are Quorlin's.
std::string TrayIcon();
// Waits up to `milliseconds` for the tray to show `icon`; reports how long it took.
bool TrayShows(const std::string& icon, DWORD milliseconds);
// Keeps the screen as "<QUORLIN_SHOT>-<what>.bmp" when the environment names QUORLIN_SHOT.
void Shot(const char* what);

}  // namespace wt
