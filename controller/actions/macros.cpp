#include "actions/macros.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "actions/actions.h"
#include "platform/threads.h"
#include "platform/desktop.h"
#include "platform/main_thread.h"
#include "player/player_link.h"
#include "platform/files.h"
#include "base/text.h"
#include "settings/settings.h"

std::atomic<bool> MacroRunning{false};

namespace {

// Runs going on, over all threads: MacroRunning stays true until the last of them ends.
std::mutex runsLock;
int runs = 0;
// A run going on on this thread: action 22 reached from its own lines does not start another.
thread_local bool runningHere = false;
// Set on the macro thread: its pauses and loops end early when shutdown asks it to stop.
thread_local const StopSignal* stopHere = nullptr;

// Keywords and numbers sit at the start of a line: a longer line keeps this much, so one huge
// line cannot take the memory.
constexpr std::size_t kMaxMacroLine = 65536;

// Runs asked for from the main thread go to one thread of their own, in turn. A long macro
// (its pauses, or a million lines) would otherwise freeze the tray, the hotkeys and the web
// remote until it ended.
constexpr int kMaxWaitingRuns = 16;
std::mutex threadLock;  // guards the two below
std::shared_ptr<WorkerThread> macroThread;
int waitingRuns = 0;

bool StopAsked() { return stopHere && stopHere->Requested(); }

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
    for (int32_t i = 0; i < count && !StopAsked(); ++i) ExecAction(ActionIndex(number), 0);
  }
  if (StartsWith(line, "sleep")) {
    // The system would take a negative pause as an unsigned count, -1 as "for ever": no pause.
    int32_t pause = TextToIntLoose(From(line, 6));
    if (pause > 0) {
      if (stopHere)
        stopHere->Wait(static_cast<unsigned>(pause));
      else
        TheDesktop().Sleep(static_cast<unsigned>(pause));
    }
  }
  if (StartsWith(line, "gototrack")) ThePlayerLink.SetListPos(TextToIntLoose(From(line, 10)));
}

void RunMacroHere() {
  RunScope run;
  InputFile file(ProgramFolder() + "Macros.txt");
  if (file.OpenResult() != FileReadResult::Ok) {
    run.End();
    LangSnapshot lang = CurrentLang();
    TheDesktop().ShowMessageBox(lang->Errors.CannotFoundMacrosFile, lang->Other.Error, mb::kIconError);
    return;
  }
  // Read a line at a time: the file may be of any size. A read error ends the run.
  LineReader lines(file, kMaxMacroLine);
  std::string line;
  while (!StopAsked() && lines.Next(line)) {
    // Ctrl-Z ends the file.
    std::size_t end = line.find('\x1A');
    if (end != std::string::npos) {
      line.erase(end);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      RunLine(line);
      return;
    }
    RunLine(line);
  }
}

void MacroThreadBody(const StopSignal& stop) {
  stopHere = &stop;
  for (;;) {
    RunMacroHere();
    std::lock_guard<std::mutex> hold(threadLock);
    if (waitingRuns == 0 || stop.Requested()) {
      macroThread.reset();
      return;
    }
    --waitingRuns;
  }
}

}  // namespace

void RunMacroFile() {
  if (runningHere) return;
  if (!OnMainThread()) {
    RunMacroHere();
    return;
  }
  {
    std::lock_guard<std::mutex> hold(threadLock);
    if (macroThread) {
      if (waitingRuns < kMaxWaitingRuns) ++waitingRuns;
      return;
    }
    waitingRuns = 0;
    macroThread = ProgramThreads().Start("macro thread", MacroThreadBody);
    if (macroThread) return;
  }
  // No thread to be had: run here, as before.
  RunMacroHere();
}

std::shared_ptr<WorkerThread> EndMacroRuns() {
  std::lock_guard<std::mutex> hold(threadLock);
  waitingRuns = 0;
  if (macroThread) macroThread->RequestStop();
  return macroThread;
}

std::shared_ptr<WorkerThread> CurrentMacroThread() {
  std::lock_guard<std::mutex> hold(threadLock);
  return macroThread;
}
