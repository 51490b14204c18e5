// Natively there is no system to ask: the two single-byte code pages the language files are
// written in, and UTF-8.
#include "base/single_byte_code_pages.h"
#include "base/unicode_text.h"
#include "platform/code_page.h"

bool DecodeCodePage(uint32_t codePage, const std::string& bytes, std::u16string& text) {
  text.clear();
  if (codePage == kUtf8CodePage) return DecodeUtf8(bytes, text);
  const char16_t* high = SingleByteHighHalf(codePage);
  if (!high) return false;
  for (char byte : bytes) {
    const auto value = static_cast<unsigned char>(byte);
    if (value < 0x80) {
      text += static_cast<char16_t>(value);
    } else if (char16_t unit = high[value - 0x80]) {
      text += unit;
    } else {
      return false;
    }
  }
  return true;
}

// The Western code page, as on the systems the tests stand for.
uint32_t SystemAnsiCodePage() { return 1252; }
