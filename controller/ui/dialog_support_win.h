// What the settings and About dialogs share: the visual-styles controls, placement on the
// screen, reading a control's text, and the message for a dialog that cannot be made.
#pragma once
#include <windows.h>

#include <string>

// Registers the version 6 common controls the program's manifest asks for, so that dialogs
// get them; where the system has only older ones the dialogs keep the classic look.
void UseVisualStyles();

// Moves `window` to the top of the z-order and shows it centred on the screen (halves rounded
// toward zero), at the size its template gives it in the font the system found for it.
void CentreOnScreen(HWND window);

// The whole text of a control; empty when there is none.
std::string ControlText(HWND control);

// A dialog that cannot be created: the [Other] text Error as both text and caption.
void ShowDialogFailure();
