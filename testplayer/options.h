// The substitute player's command line.
#pragma once
#include <string>
#include <vector>

namespace tp {

struct Options {
  std::string windowClass = "Winamp v1.x";  // /class:NAME
  std::string playlist;                     // /playlist:PATH, an .m3u file or a folder; empty: demo
  std::string journal;                      // /journal:PATH; empty: no journal
  int volume = 200;                         // /volume:N, 0..255
  unsigned version = 0x2091;                // /version:HEX, the version query's answer
  std::vector<std::string> problems;        // options that were not understood
};

// Splits a Windows command line the simple way: blanks separate arguments, double quotes
// group blanks into one and are removed.
std::vector<std::string> SplitCommandLine(const std::string& line);

// The part of a command line after the program's own name (quoted or not), blanks trimmed
// at its start: what a restarted copy is given again.
std::string ArgumentsOf(const std::string& line);

// Reads "/name:value" arguments (names in any case).
Options ParseOptions(const std::vector<std::string>& arguments);

}  // namespace tp
