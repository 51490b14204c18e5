// The hot-info display on the screen: the main window doubles as the box. The main window
// procedure routes WM_PAINT to PaintHotInfo, WM_TIMER 666 to HotInfoTick and WM_HOTINFO to
// HandlePostedHotInfo; every other part of the program calls DisplayHotInfo, from any thread.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

// Hot info for the box handed to the main window from another thread: wParam the hold setting
// as read at the call, lParam a heap std::string* that the handler takes over.
constexpr UINT WM_HOTINFO = WM_USER + 21;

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
// on the screen when the foreground window covers the desktop. The box is run by the window's
// own thread: a call from any other thread is posted to the window as WM_HOTINFO. The direct
// drawing runs on the calling thread and returns when the text is gone again.
void DisplayHotInfo(HWND mainWnd, const std::string& text, int lines);
// WM_HOTINFO of the main window.
void HandlePostedHotInfo(HWND mainWnd, WPARAM wParam, LPARAM lParam);

// Shows or refreshes the box with `delay` ms of hold time (clamped to 200..10000).
void ShowInfoWindow(HWND mainWnd, const std::string& text, int32_t delay);
bool ForegroundFillsWorkArea();
// Draws the text at (10, 10) on the screen, repeatedly, then puts the screen strip back.
void DrawInfoOnScreen(const std::string& text, int lines);

// WM_PAINT and WM_TIMER 666 of the main window.
void PaintHotInfo(HWND mainWnd);
void HotInfoTick(HWND mainWnd);
