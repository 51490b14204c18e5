/*
 * Scans to the terminating zero, remembering the position just past each backslash.
 */
#include "base/path_part.h"

std::size_t FolderPartLength(const char* path) {
  std::size_t length = 0;
  for (std::size_t i = 0; path[i] != '\0'; ++i)
    if (path[i] == '\\') length = i + 1;
  return length;
}
