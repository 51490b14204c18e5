// The program's dialogs and its panel, tracked in one place, on the main thread. A second open
// command finds its window here whatever caption a language file gave it, and shutdown ends
// whatever is still open.
#pragma once
#include <windows.h>

enum class OpenWindowKind { Settings, About, Panel };

// Claims `kind` for a window about to be made; false when one is open (or being opened).
bool ClaimOpenWindow(OpenWindowKind kind);
// The window made for a claim; null until it exists.
void SetOpenWindow(OpenWindowKind kind, HWND window);
HWND OpenWindow(OpenWindowKind kind);
// The window is gone: the kind can be opened again.
void ReleaseOpenWindow(OpenWindowKind kind);

// Shutdown: ends the settings and About dialogs (EndDialog with 0, nothing stored) and
// closes the panel.
void EndOpenDialogs();
