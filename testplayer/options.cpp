/*
 * Turns the raw command line into Options in three steps. ArgumentsOf drops the program's own
 * name, SplitCommandLine cuts the rest at unquoted blanks, and ParseOptions reads each
 * "/name:value". An argument that is unknown, has no colon, or has a value out of range leaves its
 * default in place. Such arguments are kept in `problems` in the order they came.
 */
#include "options.h"

#include <cctype>
#include <cstdlib>

namespace tp {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Whole-text number in `base`; false for anything else.
bool ReadNumber(const std::string& text, int base, long& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtol(text.c_str(), &end, base);
  // strtol stops at the first character it cannot use, so "12x" fails here while leading blanks
  // are accepted.
  return *end == '\0';
}

}  // namespace

std::vector<std::string> SplitCommandLine(const std::string& line) {
  std::vector<std::string> arguments;
  std::string current;
  bool inArgument = false;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') {
      // Quotes switch quoting and are dropped; a bare pair "" still makes an empty argument
      // because inArgument is set.
      quoted = !quoted;
      inArgument = true;
    } else if (IsBlank(c) && !quoted) {
      if (inArgument) arguments.push_back(current);
      current.clear();
      inArgument = false;
    } else {
      current += c;
      inArgument = true;
    }
  }
  if (inArgument) arguments.push_back(current);
  return arguments;
}

std::string ArgumentsOf(const std::string& line) {
  size_t at = 0;
  while (at < line.size() && IsBlank(line[at])) ++at;
  bool quoted = false;
  for (; at < line.size(); ++at) {
    // The program's name may be quoted, so blanks inside quotes do not end it. For example, "C:\My
    // Apps\tp.exe" /volume:9 leaves "/volume:9".
    if (line[at] == '"') quoted = !quoted;
    else if (IsBlank(line[at]) && !quoted) break;
  }
  while (at < line.size() && IsBlank(line[at])) ++at;
  return line.substr(at);
}

Options ParseOptions(const std::vector<std::string>& arguments) {
  Options options;
  for (const std::string& argument : arguments) {
    // Only the first colon splits, so "/playlist:C:\music" keeps "C:\music" as the value.
    size_t colon = argument.find(':');
    if (colon == std::string::npos) {
      options.problems.push_back(argument);
      continue;
    }
    std::string name = Lower(argument.substr(0, colon));
    std::string value = argument.substr(colon + 1);
    long number = 0;
    // An empty class name counts as a problem, but an empty playlist or journal value is accepted
    // and keeps the default behaviour.
    if (name == "/class" && !value.empty()) {
      options.windowClass = value;
    } else if (name == "/playlist") {
      options.playlist = value;
    } else if (name == "/journal") {
      options.journal = value;
    } else if (name == "/volume" && ReadNumber(value, 10, number) && number >= 0 && number <= 255) {
      options.volume = static_cast<int>(number);
    } else if (name == "/version" && ReadNumber(value, 16, number) && number >= 0) {
      options.version = static_cast<unsigned>(number);
    } else {
      options.problems.push_back(argument);
    }
  }
  return options;
}

}  // namespace tp
