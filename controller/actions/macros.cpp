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

namespace {

// Keywords and numbers sit at the start of a line: a longer line keeps this much, so one huge
// line cannot take the memory.
constexpr std::size_t kMaxMacroLine = 65536;

// Runs asked for from the main thread go to one thread of their own, in turn. A long macro
// (its pauses, or a million lines) would otherwise freeze the tray, the hotkeys and the web
// remote until it ended.
constexpr int kMaxWaitingRuns = 16;

bool StopAsked(const StopSignal* stop) { return stop && stop->Requested(); }

bool StartsWith(const std::string& line, const char* keyword) {
  std::string word(keyword);
  return LowerCaseText(line.substr(0, word.size())) == word;
}

// The line from a zero-based position to its end; empty past the end.
std::string From(const std::string& line, std::size_t position) {
  return position < line.size() ? line.substr(position) : std::string();
}

uint8_t ActionIndex(int32_t number) { return static_cast<uint8_t>(static_cast<uint32_t>(number) - 1u); }

// Keyword, one separator character of any kind, then the argument. `stop`, on the macro
// thread, ends loops and pauses early when shutdown asks.
void RunLine(std::string line, ActionContext& context, const StopSignal* stop) {
  if (line.empty() || line[0] == ';' || line[0] == '/') return;
  if (StartsWith(line, "execaction")) ExecAction(context, ActionIndex(TextToIntLoose(From(line, 11))), 0);
  if (StartsWith(line, "loopaction")) {
    line = From(line, 11);
    std::size_t blank = line.find(' ');
    int32_t number = TextToIntLoose(blank == std::string::npos ? line : line.substr(blank + 1));
    int32_t count = blank == std::string::npos ? 0 : TextToIntLoose(line.substr(0, blank));
    for (int32_t i = 0; i < count && !StopAsked(stop); ++i) ExecAction(context, ActionIndex(number), 0);
  }
  if (StartsWith(line, "sleep")) {
    // The system would take a negative pause as an unsigned count, -1 as "for ever": no pause.
    int32_t pause = TextToIntLoose(From(line, 6));
    if (pause > 0) {
      if (stop)
        stop->Wait(static_cast<unsigned>(pause));
      else
        context.desktop.Sleep(static_cast<unsigned>(pause));
    }
  }
  if (StartsWith(line, "gototrack")) context.player.SetListPos(TextToIntLoose(From(line, 10)));
}

}  // namespace

std::string MacroFilePath(const SettingsStore& settings) { return settings.ProgramFolder() + "Macros.txt"; }

// A run going on on this thread, counted from its start to its end (or its earlier End).
class MacroRunner::RunScope {
 public:
  explicit RunScope(MacroRunner& runner) : runner_(runner) {
    std::lock_guard<std::mutex> hold(runner_.runsLock_);
    runner_.runningOn_.insert(std::this_thread::get_id());
    ++runner_.runs_;
    runner_.running_ = true;
  }
  ~RunScope() { End(); }
  void End() {
    if (ended_) return;
    ended_ = true;
    std::lock_guard<std::mutex> hold(runner_.runsLock_);
    runner_.runningOn_.erase(runner_.runningOn_.find(std::this_thread::get_id()));
    if (--runner_.runs_ == 0) runner_.running_ = false;
  }

 private:
  MacroRunner& runner_;
  bool ended_ = false;
};

bool MacroRunner::RunningHere() {
  std::lock_guard<std::mutex> hold(runsLock_);
  return runningOn_.count(std::this_thread::get_id()) != 0;
}

void MacroRunner::RunHere(ActionContext& context, const StopSignal* stop) {
  RunScope run(*this);
  InputFile file(MacroFilePath(context.settings));
  if (file.OpenResult() != FileReadResult::Ok) {
    run.End();
    LangSnapshot lang = context.settings.Lang();
    context.desktop.ShowMessageBox(lang->Errors.CannotFoundMacrosFile, lang->Other.Error, mb::kIconError);
    return;
  }
  // Read a line at a time: the file may be of any size. A read error ends the run.
  LineReader lines(file, kMaxMacroLine);
  std::string line;
  while (!StopAsked(stop) && lines.Next(line)) {
    // Ctrl-Z ends the file.
    std::size_t end = line.find('\x1A');
    if (end != std::string::npos) {
      line.erase(end);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      RunLine(line, context, stop);
      return;
    }
    RunLine(line, context, stop);
  }
}

void MacroRunner::ThreadBody(ActionContext& context, const StopSignal& stop) {
  for (;;) {
    RunHere(context, &stop);
    std::lock_guard<std::mutex> hold(threadLock_);
    if (waitingRuns_ == 0 || stop.Requested()) {
      macroThread_.reset();
      return;
    }
    --waitingRuns_;
  }
}

void MacroRunner::RunFile(ActionContext& context) {
  if (RunningHere()) return;
  if (!OnMainThread()) {
    RunHere(context, nullptr);
    return;
  }
  {
    std::lock_guard<std::mutex> hold(threadLock_);
    if (macroThread_) {
      if (waitingRuns_ < kMaxWaitingRuns) ++waitingRuns_;
      return;
    }
    waitingRuns_ = 0;
    macroThread_ =
        threads_.Start("macro thread", [this, &context](const StopSignal& stop) { ThreadBody(context, stop); });
    if (macroThread_) return;
  }
  // No thread to be had: run here, as before.
  RunHere(context, nullptr);
}

std::shared_ptr<WorkerThread> MacroRunner::EndRuns() {
  std::lock_guard<std::mutex> hold(threadLock_);
  waitingRuns_ = 0;
  if (macroThread_) macroThread_->RequestStop();
  return macroThread_;
}

std::shared_ptr<WorkerThread> MacroRunner::CurrentThread() {
  std::lock_guard<std::mutex> hold(threadLock_);
  return macroThread_;
}
