// The macro interpreter: runs the file "Macros.txt" of the program folder line by line.
#pragma once
#include <atomic>

// True while at least one macro run is going on (on any thread); the hot info stays hidden then.
extern std::atomic<bool> MacroRunning;

// Runs the macro file once, on the calling thread, and returns when it has been processed.
// A missing file shows the error box. Reached again from its own lines (action 22) while a run
// is going on on the same thread, it returns at once, so a macro cannot nest itself.
void RunMacroFile();
