// Small text and path helpers shared by the whole program.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Reads the number at the start of `text`: leading blanks, an optional sign, then decimal digits,
// or hexadecimal digits after "$", "x" or "0x" (either case; up to 8 digits, read as the 32-bit
// pattern). When the whole text is such a number, its value and *whole = true. Otherwise the value
// of the digits read before the first stray character, without the sign (0 when there are none),
// and *whole = false. A run of digits beyond the 32-bit range is not whole and saturates:
// 2147483647, or -2147483648 after a minus sign.
int32_t TextToIntLoose(const std::string& text, bool* whole = nullptr);

std::string IntToText(int32_t value);
// The value of one hexadecimal digit, either case; -1 for any other character.
int HexDigitValue(char c);
// `text` without the blanks and tabs around it.
std::string_view TrimBlanks(std::string_view text);
// The text up to and including its last backslash; empty when it has none.
std::string FolderOfPath(const std::string& path);

// Copies `source` up to its terminating zero but at most `count` characters, then a zero;
// `dest` must hold count + 1 bytes. Returns `dest`.
char* CopyTextBounded(char* dest, const char* source, size_t count);
// CopyTextBounded with count = the text's length.
char* CopyTextToBuffer(char* dest, const std::string& text);
// Upper-case hexadecimal digits without leading zeros; 0 gives "0".
std::string ToHexText(uint32_t value);
// Raises A..Z and the code page 1251 Cyrillic capitals (0xC0..0xDF) by 32; other bytes stay.
std::string LowerCaseText(const std::string& text);
// Whether `text` ends with `ending`, the ASCII letters' case ignored.
bool EndsWithIgnoringCase(const std::string& text, const std::string& ending);
