/*
 * Converts bytes to and from Base64 text. The encoder packs three bytes into a 24-bit group and
 * emits four alphabet symbols, padding a short tail with "=". The decoder maps each symbol to a
 * 6-bit value through SymbolValue and rebuilds bytes each time a group of four is complete.
 */
#include "base/base64.h"

#include <cstdint>

namespace {
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// One past the 6-bit range, so the pad symbol can never be mistaken for a data value.
constexpr int kPad = 64;

int SymbolValue(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  if (c == '=') return kPad;
  return -1;
}
}  // namespace

std::string Base64Encode(const std::string& data) {
  std::string out;
  out.reserve((data.size() + 2) / 3 * 4);
  for (size_t i = 0; i < data.size(); i += 3) {
    const size_t left = data.size() - i;
    uint32_t group = static_cast<unsigned char>(data[i]) << 16;
    if (left > 1) group |= static_cast<unsigned char>(data[i + 1]) << 8;
    if (left > 2) group |= static_cast<unsigned char>(data[i + 2]);
    out += kAlphabet[(group >> 18) & 63];
    out += kAlphabet[(group >> 12) & 63];
    // For "M" alone the group is 0x4D0000, which gives symbols 19 and 16 ("T", "Q") and then two
    // pads: "TQ==".
    out += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
    out += left > 2 ? kAlphabet[group & 63] : '=';
  }
  return out;
}

std::string Base64Decode(const std::string& text) {
  std::string out;
  int group[4];
  int count = 0;
  for (char c : text) {
    int v = SymbolValue(c);
    if (v < 0) continue;
    group[count++] = v;
    if (count < 4) continue;
    count = 0;
    if (group[0] == kPad || group[1] == kPad) break;
    // For "TWE=" the first two symbols give 'M', the third adds 'a', and the pad then stops the
    // loop: "Ma".
    uint32_t bits = static_cast<uint32_t>(group[0]) << 18 | static_cast<uint32_t>(group[1]) << 12;
    out += static_cast<char>(bits >> 16);
    if (group[2] == kPad) break;
    bits |= static_cast<uint32_t>(group[2]) << 6;
    out += static_cast<char>((bits >> 8) & 0xFF);
    if (group[3] == kPad) break;
    bits |= static_cast<uint32_t>(group[3]);
    out += static_cast<char>(bits & 0xFF);
  }
  return out;
}
