// Steps of start-up, shutdown and the tray menu whose features are still being built: the web
// server. Each is called where the program needs it and does nothing until its feature lands.
#pragma once
#include <windows.h>

// The web server: listens on RemoteControl.ListenPort when enabled; false when that fails.
bool StartListening();
void HandleSocketEvent(WPARAM socket, LPARAM event);
void FreeRemoteServer();
