// The hot-info display on the screen: the main window doubles as the box. The main window
// procedure routes WM_PAINT to PaintHotInfo and WM_TIMER 666 to HotInfoTick; every other part
// of the program calls DisplayHotInfo, from any thread.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

// Creates the font, brush and pen (font from the settings, so after they are loaded) and looks
// up SetLayeredWindowAttributes. Call once, on the main thread, before the first show.
void InitHotInfo();
// Deletes the font, brush and pen (shutdown).
void FreeHotInfo();
// True when the box can fade (the system has SetLayeredWindowAttributes).
bool HotInfoTransparency();

// While `muted` answers true (a macro file runs) every show is dropped. Set once at start-up.
void SetHotInfoMuted(std::function<bool()> muted);

// Shows `text` (lines separated by CR LF; `lines` of them) in the box on `mainWnd`, or straight
// on the screen when the foreground window covers the desktop. An empty text changes nothing.
// The box is run by the window's own thread: a call from any other thread is handed to it as a
// main-thread call. The direct drawing runs on a short-lived thread of its own; every path
// returns at once.
void DisplayHotInfo(HWND mainWnd, const std::string& text, int lines);

// Shows or refreshes the box with `delay` ms of hold time (clamped to 200..10000).
void ShowInfoWindow(HWND mainWnd, const std::string& text, int32_t delay);
bool ForegroundFillsWorkArea();
// Starts drawing the text at (10, 10) on the screen, over and over for `holdMs`, on a thread of
// its own; then the screen strip under it is put back. A newer drawing ends the one before.
void DrawInfoOnScreen(const std::string& text, int lines, int32_t holdMs);
// True while a direct drawing is on the screen or waiting for its turn.
bool DrawingInfoOnScreen();

// WM_PAINT and WM_TIMER 666 of the main window.
void PaintHotInfo(HWND mainWnd);
void HotInfoTick(HWND mainWnd);
