// The stack of a long-lived background thread that never runs deep.
#pragma once

// Called first thing on a new thread: offers back the stack pages below the current frame
// (less a small margin) that the thread has not used for anything yet. They stay the
// thread's: a later deeper call gets them again, zero-filled. Harmless where the system keeps
// no such pages (does nothing outside Windows).
//
// Why: Wine clears the top 960 KB of every new thread's stack before the thread's function
// runs, so each thread costs about 1 MB of private memory from its first instruction, though a
// worker that polls the player uses a few kilobytes of it.
void ReleaseUnusedStack();
