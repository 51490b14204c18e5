// What the settings and About dialogs share: the visual-styles controls, placement on the
// screen, reading a control's text, and the message for a dialog that cannot be made.
#pragma once
#include <windows.h>

#include <string>

#include "platform/desktop.h"
#include "platform/system_library_win.h"
#include "settings/language_texts.h"

// The version 6 common controls the program's manifest asks for, loaded and their classes
// registered for as long as a dialog or the panel that uses them is open, not for the
// program's whole life (see platform/system_library_win.h). Where the system has only older
// ones the dialogs keep the classic look. Give it back only once the windows made from its
// classes are gone.
class VisualStyles {
 public:
  VisualStyles();

 private:
  SystemLibrary library_{"comctl32.dll"};
};

// Moves `window` to the top of the z-order and shows it centred on the screen (halves rounded
// toward zero), at the size its template gives it in the font the system found for it.
void CentreOnScreen(HWND window);

// The whole text of a control; empty when there is none.
std::string ControlText(HWND control);

// A dialog that cannot be created: the [Other] text Error as both text and caption.
void ShowDialogFailure(Desktop& desktop, const TLang& lang);
