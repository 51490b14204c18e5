#include "platform/code_page.h"

#include "base/unicode_text.h"

std::string Utf8FromAnsi(const std::string& ansi) {
  std::u16string text;
  if (DecodeCodePage(SystemAnsiCodePage(), ansi, text)) return Utf16ToUtf8(text);
  // Decoded byte by byte, so that one unknown byte does not cost the whole text.
  text.clear();
  for (char byte : ansi) {
    std::u16string one;
    text += DecodeCodePage(SystemAnsiCodePage(), std::string(1, byte), one) ? one : u"\xFFFD";
  }
  return Utf16ToUtf8(text);
}
