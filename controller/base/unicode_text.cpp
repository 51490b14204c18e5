/*
 * Converts between UTF-8 bytes, UTF-16 units and code points. Decoding goes through
 * NextUtf8CodePoint one sequence at a time, and AppendUtf16 splits points above U+FFFF into
 * surrogate pairs. Encoding rejoins pairs and writes the bytes with AppendUtf8.
 */
#include "base/unicode_text.h"

#include <cstdint>

namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void AppendUtf16(std::u16string& text, char32_t point) {
  if (point < 0x10000) {
    text += static_cast<char16_t>(point);
    return;
  }
  point -= 0x10000;
  // U+1F600 minus 0x10000 is 0xF600; its upper ten bits 0x3D give 0xD83D and its lower ten bits
  // 0x200 give 0xDE00.
  text += static_cast<char16_t>(0xD800 + (point >> 10));
  text += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
}
}  // namespace

bool NextUtf8CodePoint(std::string_view bytes, std::size_t& at, char32_t& point) {
  // `at` must be below the size of `bytes`; each caller's loop condition keeps that.
  const auto lead = static_cast<uint8_t>(bytes[at]);
  std::size_t length = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    point = lead;
    ++at;
    return true;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, minimum = 0x80, point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, minimum = 0x800, point = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, minimum = 0x10000, point = lead & 0x07;
  } else {
    ++at;
    return false;
  }
  if (bytes.size() - at < length) {
    ++at;
    return false;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<uint8_t>(bytes[at + i]);
    if ((next & 0xC0) != 0x80) {
      ++at;
      return false;
    }
    point = (point << 6) | (next & 0x3F);
  }
  // The minimum catches overlong three- and four-byte forms such as E0 80 80; F4 90 and beyond
  // exceeds U+10FFFF.
  if (point < minimum || point > 0x10FFFF || IsHighSurrogate(point) || IsLowSurrogate(point)) {
    ++at;
    return false;
  }
  at += length;
  return true;
}

void AppendUtf8(std::string& out, char32_t point) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (point >> 18));
    out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

bool DecodeUtf8(const std::string& bytes, std::u16string& text) {
  text.clear();
  for (std::size_t at = 0; at < bytes.size();) {
    char32_t point = 0;
    if (!NextUtf8CodePoint(bytes, at, point)) return false;
    AppendUtf16(text, point);
  }
  return true;
}

std::u16string Utf8ToUtf16(const std::string& bytes) {
  std::u16string text;
  for (std::size_t at = 0; at < bytes.size();) {
    char32_t point = 0;
    // A failure advances one byte, so each stray byte yields its own U+FFFD: E2 82 41 gives two
    // replacements and then "A".
    AppendUtf16(text, NextUtf8CodePoint(bytes, at, point) ? point : kReplacement);
  }
  return text;
}

std::string Utf16ToUtf8(const std::u16string& text) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t point = text[i];
    if (IsHighSurrogate(point) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      point = 0x10000 + ((point - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (IsHighSurrogate(point) || IsLowSurrogate(point)) {
      point = kReplacement;
    }
    AppendUtf8(bytes, point);
  }
  return bytes;
}

std::u16string CutUtf16(const std::u16string& text, std::size_t maxUnits) {
  if (text.size() <= maxUnits) return text;
  std::size_t length = maxUnits;
  // A high surrogate at the cut would lose its low half, so it goes too; maxUnits 0 gives an empty
  // text.
  if (length > 0 && IsHighSurrogate(text[length - 1])) --length;
  return text.substr(0, length);
}
