// The macro interpreter: runs the file "Macros.txt" of the program folder line by line.
#pragma once
#include <atomic>
#include <memory>

class WorkerThread;

// True while at least one macro run is going on (on any thread); the hot info stays hidden then.
extern std::atomic<bool> MacroRunning;

// Runs the macro file once, and returns when it has been processed. A missing file shows the
// error box. Reached again from its own lines (action 22) while a run is going on on the same
// thread, it returns at once, so a macro cannot nest itself.
// From the main thread it returns at once instead: the run goes to the macro thread, after the
// runs asked for before it (at most 16 wait; more requests meanwhile are dropped), so that the
// tray, the hotkeys and the web remote keep answering while a macro pauses or runs long.
void RunMacroFile();

// Shutdown: drops the waiting runs and asks the macro thread to stop at its next line or in its
// pause. Returns that thread, to wait for, or null when none runs.
std::shared_ptr<WorkerThread> EndMacroRuns();

// The macro thread while it runs, or null. It ends by itself once no run waits; a caller can
// wait for that (shutdown and tests) without dropping the runs that wait.
std::shared_ptr<WorkerThread> CurrentMacroThread();
