// The program's texts for the wide Windows functions. Language texts are UTF-8 once loaded;
// settings values, paths and the player's titles are in the system's ANSI code page.
#pragma once
#include <string>

std::wstring WideFromUtf8(const std::string& utf8);
std::string Utf8FromWide(const std::wstring& wide);
// A wide text in the system's ANSI code page, as settings values are stored; characters it
// cannot hold become '?'.
std::string AnsiFromWide(const std::wstring& wide);
