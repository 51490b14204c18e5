// The Win32 side of the API's session tokens: random bytes from the system's cryptographic
// generator. (The player's texts go through `Utf8FromAnsi`, platform/code_page.h.)
#pragma once
#include <cstddef>

// False when the generator fails; the bytes are then not to be used.
bool SystemRandomBytes(unsigned char* bytes, std::size_t count);
