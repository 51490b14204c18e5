/*
 * Wraps two Win32 services: BCryptGenRandom fills a caller's buffer from the system-preferred
 * generator, and text is converted from the ANSI code page to UTF-8 through UTF-16, with each
 * conversion run twice, first to measure and then to fill.
 */
#include <windows.h>
#include <bcrypt.h>

#include "remote/system_text_win.h"

#include <climits>
#include <vector>

bool SystemRandomBytes(unsigned char* bytes, std::size_t count) {
  // BCryptGenRandom takes a ULONG length, so a larger count is refused instead of being cut short
  // by the cast.
  if (count > ULONG_MAX) return false;
  // A negative NTSTATUS means failure; success and informational statuses are zero or positive.
  return BCryptGenRandom(nullptr, bytes, static_cast<ULONG>(count), BCRYPT_USE_SYSTEM_PREFERRED_RNG) >= 0;
}

std::string SystemAnsiToUtf8(const std::string& text) {
  // Empty input and every failure below give an empty string. Capping the input at a third of
  // INT_MAX keeps the lengths passed to the API, up to three UTF-8 bytes per UTF-16 unit, within
  // int.
  if (text.empty() || text.size() > INT_MAX / 3) return std::string();
  const int length = static_cast<int>(text.size());
  // With no output buffer the call only returns the UTF-16 length needed.
  const int wide = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
  if (wide <= 0) return std::string();
  std::vector<wchar_t> utf16(static_cast<std::size_t>(wide));
  // The second pass must produce exactly the measured count, or the result is dropped.
  if (MultiByteToWideChar(CP_ACP, 0, text.data(), length, utf16.data(), wide) != wide) return std::string();
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), wide, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return std::string();
  std::string out(static_cast<std::size_t>(bytes), '\0');
  if (WideCharToMultiByte(CP_UTF8, 0, utf16.data(), wide, &out[0], bytes, nullptr, nullptr) != bytes)
    return std::string();
  return out;
}
