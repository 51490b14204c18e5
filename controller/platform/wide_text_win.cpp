/*
 * Converts between the program's UTF-8 or ANSI texts and the UTF-16 wide texts that the Windows
 * functions take. The UTF-8 directions go through the portable UTF-16 helpers; the ANSI direction
 * uses the system's code page.
 */
#include "platform/wide_text_win.h"

#include <windows.h>

#include <climits>

#include "base/unicode_text.h"

// The copies between wstring and u16string below move each unit unchanged, which holds only
// because both character types have the same width.
static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide characters are UTF-16 units");

std::wstring WideFromUtf8(const std::string& utf8) {
  const std::u16string units = Utf8ToUtf16(utf8);
  return std::wstring(units.begin(), units.end());
}

std::string Utf8FromWide(const std::wstring& wide) { return Utf16ToUtf8(std::u16string(wide.begin(), wide.end())); }

std::string AnsiFromWide(const std::wstring& wide) {
  // An empty text, or one longer than INT_MAX / 4 units, gives an empty result, so the size always
  // fits the int length the API takes.
  if (wide.empty() || wide.size() > static_cast<size_t>(INT_MAX / 4)) return std::string();
  const int size = static_cast<int>(wide.size());
  // The first call, with no buffer, asks for the byte count. The second fills a string of exactly
  // that size, and any other count returned means failure.
  const int length = WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return std::string();
  std::string ansi(static_cast<size_t>(length), '\0');
  if (WideCharToMultiByte(CP_ACP, 0, wide.data(), size, &ansi[0], length, nullptr, nullptr) != length)
    return std::string();
  return ansi;
}
