// The one way for any thread to reach the main thread: queue a call, and the main thread runs
// it from its message loop. The Win32 side wakes the main window with a message that carries
// nothing (the queue is the program's own, so no message from outside can hand it a pointer).
#pragma once
#include <functional>

// Start-up, on the main thread: that thread becomes the main thread and `wake` (callable from
// any thread) asks it to run the queue soon.
void StartMainThreadCalls(std::function<void()> wake);
// Shutdown, on the main thread: queued calls are dropped and new ones refused.
void StopMainThreadCalls();
bool OnMainThread();
// Queues `call` for the main thread and wakes it. False (the call dropped) when no main thread
// takes calls: before start-up or after shutdown.
bool RunOnMainThread(std::function<void()> call);
// The main thread's side: runs every call queued so far, in order.
void RunQueuedMainThreadCalls();
