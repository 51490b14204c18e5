// UTF-8 and UTF-16 conversions. The language texts are kept as UTF-8 once they are read; the
// Windows side turns them into UTF-16 where it shows them.
#pragma once
#include <cstddef>
#include <string>

// False when `bytes` is not well-formed UTF-8 (overlong forms, surrogates and code points
// beyond U+10FFFF included); `text` then holds what was decoded before the fault.
bool DecodeUtf8(const std::string& bytes, std::u16string& text);
// Every ill-formed sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(const std::string& bytes);
// An unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(const std::u16string& text);
// The first `maxUnits` units of `text`, one fewer when the cut would part a surrogate pair.
std::u16string CutUtf16(const std::u16string& text, std::size_t maxUnits);
