/*
 * Listening reports success at once; the socket and free steps do nothing.
 */
#include "core/later_steps_win.h"

bool StartListening() { return true; }
void HandleSocketEvent(WPARAM, LPARAM) {}
void FreeRemoteServer() {}
