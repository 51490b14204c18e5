// The web remote's socket layer: a listening socket and its connections, driven on the main
// thread by WSAAsyncSelect notifications (message WM_SOCKETEVENT of the main window).
#pragma once
#include <windows.h>

// Start-up: listens on the low 16 bits of RemoteControl.ListenPort, notifying `window`; false
// when that fails.
bool StartListening(HWND window);
// The main window's WM_SOCKETEVENT: wParam the socket, lParam the event word, unchanged.
void HandleSocketEvent(WPARAM socket, LPARAM eventWord);
// Shutdown, after the socket library was cleaned up: forgets every connection and login.
void FreeRemoteServer();
