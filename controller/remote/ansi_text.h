// The player's texts are ANSI bytes in the code page of the computer it runs on; the JSON API
// gives UTF-8. The program converts with the system's ANSI code page (`Utf8FromAnsi`,
// platform/code_page.h); code page 1251, the one the specified pages declare, serves the tests
// and fuzzers, which must not depend on the system they run on.
#pragma once
#include <functional>
#include <string>

// Turns ANSI bytes into UTF-8.
using AnsiToUtf8 = std::function<std::string(const std::string&)>;

// Code page 1251 to UTF-8; its one undefined byte (0x98) becomes U+FFFD.
std::string Cp1251ToUtf8(const std::string& text);
