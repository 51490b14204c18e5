// The two single-byte Windows code pages the program knows without asking a system: 1251
// (Cyrillic, the specified pages' and the Russian language file's) and 1252 (Western). The
// builds that have no system to ask decode with them.
#pragma once
#include <cstdint>

// The code points of bytes 0x80..0xFF in `codePage` (1251 or 1252), 0 for a byte the code
// page leaves undefined; null for any other code page. Bytes below 0x80 are ASCII in both.
const char16_t* SingleByteHighHalf(uint32_t codePage);
