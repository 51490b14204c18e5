// The table of language texts: the section and key of every text field of TLang.
#pragma once
#include <functional>
#include <string>

#include "settings/language_texts.h"

using LangTextVisitor = std::function<void(const char* section, const char* key, std::string& text)>;
// Calls `visit` for every text of `lang` (not the menu sizes), section by section in field order.
void ForEachLangText(TLang& lang, const LangTextVisitor& visit);
// The texts of the language file at `path` over the built-in ones: a missing file, key or
// section keeps the built-in text.
TLang ReadLanguageFile(const std::string& path);
