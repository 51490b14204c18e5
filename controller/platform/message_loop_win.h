// Serving the calling thread's window messages.
#pragma once
#include <windows.h>

#include <functional>

// Until WM_QUIT; returns its exit code.
int RunMessageLoop();

// Serves what is queued, then checks `done`, until it holds (true) or `milliseconds` have
// passed (false). Between checks it sleeps until a message arrives or a short slice ends, so a
// condition that no message announces (another process's window) is still seen soon.
bool PumpMessagesUntil(const std::function<bool()>& done, DWORD milliseconds);

// Serves messages for `milliseconds`: for what takes its own time (a fade, a menu's drawing).
void PumpMessagesFor(DWORD milliseconds);
