/*
 * Fills `bytes` from the system's preferred generator; lengths beyond ULONG and a negative status
 * fail.
 */
#include <windows.h>
#include <bcrypt.h>

#include "remote/random_bytes_win.h"

#include <climits>

bool SystemRandomBytes(unsigned char* bytes, std::size_t count) {
  if (count > ULONG_MAX) return false;
  return BCryptGenRandom(nullptr, bytes, static_cast<ULONG>(count), BCRYPT_USE_SYSTEM_PREFERRED_RNG) >= 0;
}
