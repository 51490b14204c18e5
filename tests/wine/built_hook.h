// The hook library as built into the output folder.
#pragma once
#include <fstream>
#include <iterator>
#include <string>

#include "support/wine_support.h"

inline std::string BuiltHookLibrary() {
  std::ifstream in(wt::OutDir() + "QLHook.dll", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
