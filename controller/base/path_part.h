// The folder part of a path, for code that carries no string library: shared by the program
// and the launcher plug-in, which compiles this file into itself.
#pragma once
#include <cstddef>

// The length of the text up to and including its last backslash; 0 when it has none.
std::size_t FolderPartLength(const char* path);
