// The hot button panel: a small floating player panel under the mouse pointer, opened by a
// middle click (action index 0 of set 1). A row of five buttons (previous, play, pause, stop,
// next) over a one-line ticker of the current track; the wheel changes the volume, a right
// click copies the track line, and the panel closes once the pointer leaves it.
#pragma once
#include <windows.h>

#include <string>

// Opens the panel with the pointer on the middle of its button row, moved onto the work area
// of the monitor under the pointer where it would stand out of it, unless one is open.
// `buttons` is the "Buttons" bitmap (113 x 36: the row in its normal look over the row
// pressed); without it the row stays blank. On the main thread.
void OpenHotButtonPanel(HBITMAP buttons);

// The panel's window procedure.
LRESULT CALLBACK HotButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Puts `text` on the clipboard as CF_TEXT, owned by the panel.
void CopyTextToClipboard(const std::string& text);
