/*
 * Maps each byte separately: bytes below 0x80 pass through unchanged, and each high byte goes
 * through the code page's table, where an entry of 0 becomes U+FFFD.
 */
#include "remote/ansi_text.h"

#include "base/single_byte_code_pages.h"
#include "base/unicode_text.h"

std::string Cp1251ToUtf8(const std::string& text) {
  static const char16_t* const high = SingleByteHighHalf(1251);
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const unsigned byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      const char16_t point = high[byte - 0x80];
      AppendUtf8(out, point ? point : 0xFFFD);
    }
  }
  return out;
}
