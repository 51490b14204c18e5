// The default settings file and its generation.
#pragma once

constexpr int kIniTemplateLines = 62;
// The lines of the default settings file, each with its own CR LF except the last.
extern const char* const IniTemplate[kIniTemplateLines];

// Writes IniTemplate to the settings file, replacing it. With `ask`, the user confirms first.
// False when nothing was written (answered No, or the file cannot be created: the error is shown).
bool GenerateIniFile(bool ask);
