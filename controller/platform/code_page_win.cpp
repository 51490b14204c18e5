/*
 * Decodes bytes through the system's converter: one call measures the UTF-16 length, a second
 * fills a buffer of exactly that size.
 */
#include <windows.h>

#include <climits>

#include "platform/code_page.h"

bool DecodeCodePage(uint32_t codePage, const std::string& bytes, std::u16string& text) {
  text.clear();
  if (!IsValidCodePage(codePage)) return false;
  if (bytes.empty()) return true;
  // The converter takes an int length, so larger input is refused rather than cut short.
  if (bytes.size() > static_cast<size_t>(INT_MAX)) return false;
  const int size = static_cast<int>(bytes.size());
  const int length = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
  if (length <= 0) return false;
  std::wstring wide(static_cast<size_t>(length), L'\0');
  if (MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, &wide[0], length) != length)
    return false;
  // wchar_t is 16 bits on Windows, so each unit copies straight across.
  text.assign(wide.begin(), wide.end());
  return true;
}

uint32_t SystemAnsiCodePage() { return GetACP(); }
