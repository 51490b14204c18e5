// The table of language texts: the section and key of every text field of TLang.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "settings/language_texts.h"

using LangTextVisitor = std::function<void(const char* section, const char* key, std::string& text)>;
// Calls `visit` for every text of `lang` (not the menu sizes), section by section in field order.
void ForEachLangText(TLang& lang, const LangTextVisitor& visit);
// The texts of the language file at `path` over the built-in ones: a missing file, key or
// section keeps the built-in text. The file is read as bytes and its texts turned into UTF-8
// from the code page its [Info] CodePage names, or from `systemCodePage` when it names none or
// one the system does not know; a text that is not valid in that code page keeps the built-in
// text.
TLang ReadLanguageFile(const std::string& path, uint32_t systemCodePage);
// The same with the system's ANSI code page.
TLang ReadLanguageFile(const std::string& path);

// M_Action1 (the macro file) to M_Action20 by their number `n`, 1..20.
const std::string& MenuActionText(const TLangMenu& menu, int n);
// The menu text of what Timer.Action `action` runs: 1..19 the actions (M_Action2..M_Action20),
// 20 the macro file (M_Action1), any other number Stop Track.
const std::string& TimerActionText(const TLangMenu& menu, int32_t action);

// The name a language file gives itself ([Info] Name, in UTF-8 as its texts); empty when it
// has none or it cannot be read.
std::string LanguageFileName(const std::string& path, uint32_t systemCodePage);

// One entry of the settings dialog's language list: the value of the Lang setting and the name
// the list shows (UTF-8).
struct LanguageChoice {
  std::string File;
  std::string Name;
};
constexpr const char* kBuiltInLanguageName = "English (built-in)";
// The built-in English (File empty) first, then every .lng file of `langFolder`, shown by the
// name it gives itself or else by its file name, in the order of those names. A `current`
// setting that names no file there is listed too, by its file name, so that keeping it is a
// choice the list offers.
std::vector<LanguageChoice> LanguageChoices(const std::string& langFolder, const std::string& current,
                                            uint32_t systemCodePage);
// The entry whose File is `lang`, the case ignored; -1 when none is.
int LanguageChoiceIndex(const std::vector<LanguageChoice>& choices, const std::string& lang);
