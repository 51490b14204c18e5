// The Win32 sides of the API's two system needs: random bytes for session tokens from the
// system's cryptographic generator, and the system's ANSI code page for the player's texts.
#pragma once
#include <cstddef>
#include <string>

// False when the generator fails; the bytes are then not to be used.
bool SystemRandomBytes(unsigned char* bytes, std::size_t count);
// ANSI text in the system's code page as UTF-8; a byte the code page does not define becomes
// what the system maps it to (U+FFFD or its best fit), never a stray byte.
std::string SystemAnsiToUtf8(const std::string& text);
