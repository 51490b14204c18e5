// The macro interpreter: runs the file "Macros.txt" of the program folder line by line.
#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "actions/action_context.h"

class StopSignal;
class ThreadOwner;
class WorkerThread;

// The macro file: "Macros.txt" in the program folder.
std::string MacroFilePath(const SettingsStore& settings);

class MacroRunner {
 public:
  // The macro thread comes from `threads`, which outlives the runner.
  explicit MacroRunner(ThreadOwner& threads) : threads_(threads) {}
  MacroRunner(const MacroRunner&) = delete;
  MacroRunner& operator=(const MacroRunner&) = delete;

  // True while at least one macro run is going on (on any thread); the hot info stays hidden then.
  bool Running() const { return running_.load(); }

  // Runs the macro file once, its actions with `context`, and returns when it has been
  // processed. A missing file shows the error box. Reached again from its own lines (action 22)
  // while a run is going on on the same thread, it returns at once, so a macro cannot nest itself.
  // From the main thread it returns at once instead: the run goes to the macro thread, after the
  // runs asked for before it (at most 16 wait; more requests meanwhile are dropped), so that the
  // tray, the hotkeys and the web remote keep answering while a macro pauses or runs long.
  // `context` outlives the runs.
  void RunFile(ActionContext& context);

  // Shutdown: drops the waiting runs and asks the macro thread to stop at its next line or in its
  // pause. Returns that thread, to wait for, or null when none runs.
  std::shared_ptr<WorkerThread> EndRuns();

  // The macro thread while it runs, or null. It ends by itself once no run waits; a caller can
  // wait for that (shutdown and tests) without dropping the runs that wait.
  std::shared_ptr<WorkerThread> CurrentThread();

 private:
  class RunScope;

  bool RunningHere();
  void RunHere(ActionContext& context, const StopSignal* stop);
  void ThreadBody(ActionContext& context, const StopSignal& stop);

  ThreadOwner& threads_;
  std::atomic<bool> running_{false};

  std::mutex runsLock_;  // guards the two below
  int runs_ = 0;         // runs going on, over all threads
  std::multiset<std::thread::id> runningOn_;  // the threads a run is going on on

  std::mutex threadLock_;  // guards the two below
  std::shared_ptr<WorkerThread> macroThread_;
  int waitingRuns_ = 0;
};
