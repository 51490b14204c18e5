// Text written in a Windows code page, turned into Unicode. Language files are written in the
// code page of their language, which need not be the system's; the program reads them as
// bytes and converts them here.
#pragma once
#include <cstdint>
#include <string>

constexpr uint32_t kUtf8CodePage = 65001;

// Decodes `bytes` written in `codePage` into UTF-16. False when the system does not know the
// code page or a byte sequence is not valid in it.
bool DecodeCodePage(uint32_t codePage, const std::string& bytes, std::u16string& text);
// The system's ANSI code page: the one settings values, file paths and the player's titles
// are written in.
uint32_t SystemAnsiCodePage();
// Text in the system's ANSI code page (a path, a title) as UTF-8, for a message; a byte the
// code page does not know becomes U+FFFD.
std::string Utf8FromAnsi(const std::string& ansi);
