/*
 * Parses, formats, copies and case-folds narrow text byte by byte, with no locale involved;
 * FolderOfPath reuses the shared backslash scan.
 */
#include "base/text.h"

#include <limits>

#include "base/path_part.h"

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

int32_t TextToIntLoose(const std::string& text, bool* whole) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  bool hex = false;
  // A lone "$" or "x" prefix is checked first; "0x" needs a character after the zero, so a bare
  // "0" stays decimal.
  if (i < n && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  const uint64_t base = hex ? 16 : 10;
  // Largest magnitude that still fits: the 32-bit pattern for hexadecimal, the signed range otherwise.
  const uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 2147483648ull : 2147483647ull);
  uint64_t magnitude = 0;
  size_t digits = 0;
  bool overflow = false;
  for (; i < n; ++i) {
    int d = hex ? HexDigitValue(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
    if (d < 0) break;
    ++digits;
    // After an overflow the digits are still counted and skipped, so `i` reaches the first
    // non-digit either way.
    if (!overflow) {
      magnitude = magnitude * base + static_cast<uint64_t>(d);
      overflow = magnitude > limit;
    }
  }
  const bool clean = digits > 0 && i == n && !overflow;
  if (whole) *whole = clean;
  if (overflow) return negative ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
  const uint32_t pattern = static_cast<uint32_t>(magnitude);
  // Negation works on the unsigned pattern: "-2147483648" reads 0x80000000, which is within the
  // negative limit, and 0 minus it is again 0x80000000, the int32 minimum.
  if (clean && negative) return static_cast<int32_t>(0u - pattern);
  return static_cast<int32_t>(pattern);
}

std::string IntToText(int32_t value) { return std::to_string(value); }

std::string FolderOfPath(const std::string& path) { return path.substr(0, FolderPartLength(path.c_str())); }

char* CopyTextBounded(char* dest, const char* source, size_t count) {
  size_t i = 0;
  // Stops at `count` or at the source's zero, whichever comes first, so `dest[count]` may receive
  // the terminator.
  for (; i < count && source[i] != '\0'; ++i) dest[i] = source[i];
  dest[i] = '\0';
  return dest;
}

char* CopyTextToBuffer(char* dest, const std::string& text) {
  return CopyTextBounded(dest, text.c_str(), text.size());
}

std::string ToHexText(uint32_t value) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  do {
    // Each nibble is taken from the low end and put in front; the do-while gives "0" for zero, and
    // 0x1F becomes "1F".
    out.insert(out.begin(), digits[value & 0xF]);
    value >>= 4;
  } while (value != 0);
  return out;
}

std::string LowerCaseText(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    unsigned char b = static_cast<unsigned char>(c);
    // The byte is read unsigned, so 0xC0..0xDF are caught whether char is signed or not.
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDF)) c = static_cast<char>(b + 32);
  }
  return out;
}

bool EndsWithIgnoringCase(const std::string& text, const std::string& ending) {
  if (ending.size() > text.size()) return false;
  const size_t start = text.size() - ending.size();
  for (size_t i = 0; i < ending.size(); ++i) {
    const char a = text[start + i], b = ending[i];
    // Only ASCII letters fold here, unlike LowerCaseText.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a) != lower(b)) return false;
  }
  return true;
}
