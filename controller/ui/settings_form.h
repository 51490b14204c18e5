// The settings dialog's form: what its controls show, by control identifier, converted to and
// from the settings record. The dialog procedure only moves these values between the controls
// and the form; every rule about texts, numbers and the password lives here.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "settings/language_texts.h"
#include "settings/settings_record.h"

struct TSettingsForm {
  std::map<int, bool> Checks;        // check box id -> checked
  std::map<int, std::string> Texts;  // edit id -> text
  int ActionEntry = -1;              // selected entry of the action list, -1 for none
  // Selected entries of the hotkey modifier list (kHotKeyModifiers) and the panel click list
  // (kPanelClicks), -1 for none; the media keys are the check box IDC_MEDIA_KEYS.
  int ModifierEntry = -1;
  int PanelClickEntry = -1;
};

// Every control filled from `s`: numbers in decimal, the password decoded as it can be shown,
// the action list at entry Action - 1. The Winamp folder is shown but never read back: the
// folder picker stores it.
TSettingsForm FormFromSettings(const TSettings& s);

// Stores what the form holds into `s`: texts cut to their limits (1023 characters for the font
// name, delimiter and clock time, 255 for the others), numbers through TextToIntLoose (an empty
// field gives 0), the action as entry + 1, the password base64-encoded. A password field still
// showing what FormFromSettings showed keeps the stored text as it is: a stored text that is
// not the encoding of anything typeable (the built-in "80417") must not become typeable by
// opening and closing the dialog. The input choices are written as the file spells them, so a
// value the program did not know becomes the default the dialog showed. Fields the form does
// not hold stay as they are.
void StoreForm(const TSettingsForm& form, TSettings& s);

// The password as the dialog shows it: decoded, up to its first zero byte (a control's text
// ends there).
std::string PasswordForDisplay(const std::string& stored);

// The dialog's language texts (its caption is Caption). Controls with an identifier get theirs
// by identifier; labels have none and are found by the text the dialog resource gives them.
std::vector<std::pair<int, std::string>> SettingsControlTexts(const TLangSettings& texts);
std::vector<std::pair<std::string, std::string>> SettingsLabelTexts(const TLangSettings& texts);
// The 20 entries of the action list: timer actions 1 to 19 (M_Action2 to M_Action20), then
// the macro file (M_Action1). Entry i stands for timer action i + 1.
std::vector<std::string> TimerActionEntries(const TLangMenu& menu);

// The entries of the hotkey modifier list and of the panel click list, as the file spells them.
std::vector<std::string> HotKeyModifierEntries();
std::vector<std::string> PanelClickEntries();

// "Set Default": the four font fields; italic, underline, strike-out, delay and delimiter stay.
void ApplyFontDefaults(TSettings& s);
// The font fields as the dialog shows them after a font change: name, colour, and width and
// height as absolute values (the chooser gives a negative character height).
std::map<int, std::string> FontFieldTexts(const TTextOutS& font);

// What the font chooser answered when the user confirmed it.
struct TFontChoice {
  std::string Face;
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t Color = 0;
  bool Italic = false;
  bool StrikeOut = false;
  bool Underline = false;
};
// The chosen font into the settings; the weight is not kept.
void ApplyFontChoice(const TFontChoice& choice, TSettings& s);
// The face of a font record's fixed field: its bytes up to the first zero, at most `size`.
std::string FaceFromField(const char* field, size_t size);
