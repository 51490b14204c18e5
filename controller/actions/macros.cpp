#include "actions/macros.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <string>

#include "actions/actions.h"
#include "platform/desktop.h"
#include "player/player_link.h"
#include "settings/proc.h"
#include "settings/settings.h"

std::atomic<bool> MacroRunning{false};

namespace {

// Runs going on, over all threads: MacroRunning stays true until the last of them ends.
std::mutex runsLock;
int runs = 0;
// A run going on on this thread: action 22 reached from its own lines does not start another.
thread_local bool runningHere = false;

class RunScope {
 public:
  RunScope() {
    runningHere = true;
    std::lock_guard<std::mutex> hold(runsLock);
    ++runs;
    MacroRunning = true;
  }
  ~RunScope() { End(); }
  void End() {
    if (!runningHere) return;
    runningHere = false;
    std::lock_guard<std::mutex> hold(runsLock);
    if (--runs == 0) MacroRunning = false;
  }
};

bool StartsWith(const std::string& line, const char* keyword) {
  std::string word(keyword);
  return LowerCaseText(line.substr(0, word.size())) == word;
}

// The line from a zero-based position to its end; empty past the end.
std::string From(const std::string& line, std::size_t position) {
  return position < line.size() ? line.substr(position) : std::string();
}

uint8_t ActionIndex(int32_t number) { return static_cast<uint8_t>(static_cast<uint32_t>(number) - 1u); }

// Keyword, one separator character of any kind, then the argument.
void RunLine(std::string line) {
  if (line.empty() || line[0] == ';' || line[0] == '/') return;
  if (StartsWith(line, "execaction")) ExecAction(ActionIndex(TextToIntLoose(From(line, 11))), 0);
  if (StartsWith(line, "loopaction")) {
    line = From(line, 11);
    std::size_t blank = line.find(' ');
    int32_t number = TextToIntLoose(blank == std::string::npos ? line : line.substr(blank + 1));
    int32_t count = blank == std::string::npos ? 0 : TextToIntLoose(line.substr(0, blank));
    for (int32_t i = 0; i < count; ++i) ExecAction(ActionIndex(number), 0);
  }
  if (StartsWith(line, "sleep")) {
    // The system would take a negative pause as an unsigned count, -1 as "for ever": no pause.
    int32_t pause = TextToIntLoose(From(line, 6));
    if (pause > 0) TheDesktop().Sleep(static_cast<unsigned>(pause));
  }
  if (StartsWith(line, "gototrack")) PlayerLink.SetListPos(TextToIntLoose(From(line, 10)));
}

}  // namespace

void RunMacroFile() {
  if (runningHere) return;
  RunScope run;
  std::string content;
  if (ReadWholeFile(ProgramFolder() + "Macros.txt", content) != FileReadResult::Ok) {
    run.End();
    LangSnapshot lang = CurrentLang();
    TheDesktop().ShowMessageBox(lang->Errors.CannotFoundMacrosFile, lang->Other.Error, mb::kIconError);
    return;
  }
  // Ctrl-Z ends the file; lines end at LF, with or without CR before it.
  content.erase(std::min(content.find('\x1A'), content.size()));
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::string line = content.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    RunLine(line);
    start = end + 1;
  }
}
