// UTF-8 and UTF-16 conversions. The language texts are kept as UTF-8 once they are read; the
// Windows side turns them into UTF-16 where it shows them.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Decodes the UTF-8 sequence at `at` into `point` and moves `at` past it. False when it is not
// well-formed (overlong forms, surrogates and code points beyond U+10FFFF included); `at` then
// moves past the lead byte only, so that a caller can go on after it.
bool NextUtf8CodePoint(std::string_view bytes, std::size_t& at, char32_t& point);
// Appends the UTF-8 bytes of `point` (below U+110000, no surrogate) to `out`.
void AppendUtf8(std::string& out, char32_t point);

// False when `bytes` is not well-formed UTF-8 (overlong forms, surrogates and code points
// beyond U+10FFFF included); `text` then holds what was decoded before the fault.
bool DecodeUtf8(const std::string& bytes, std::u16string& text);
// Every ill-formed sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(const std::string& bytes);
// An unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(const std::u16string& text);
// The first `maxUnits` units of `text`, one fewer when the cut would part a surrogate pair.
std::u16string CutUtf16(const std::u16string& text, std::size_t maxUnits);
