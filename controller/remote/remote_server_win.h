// The web remote's socket layer: a listening socket and its connections, driven on the main
// thread by WSAAsyncSelect notifications (message WM_SOCKETEVENT of the main window) and a
// sweep timer of that window.
#pragma once
#include <windows.h>

#include <memory>

#include "actions/action_context.h"

class Workers;
// The main window's WM_TIMER that goes to Sweep.
constexpr UINT_PTR RemoteSweepTimerId = 667;

class SocketServer;

class RemoteServer {
 public:
  // Commands from the pages run with `actions`, the API's timers on `workers`; both outlive
  // the server.
  RemoteServer(ActionContext& actions, Workers& workers);
  ~RemoteServer();
  RemoteServer(const RemoteServer&) = delete;
  RemoteServer& operator=(const RemoteServer&) = delete;

  // Start-up: listens on the low 16 bits of RemoteControl.ListenPort, notifying `window`; false
  // when that fails.
  bool StartListening(HWND window);
  // The main window's WM_SOCKETEVENT: wParam the socket, lParam the event word, unchanged.
  void HandleSocketEvent(WPARAM socket, LPARAM eventWord);
  // The main window's WM_TIMER RemoteSweepTimerId: ends connections past their time and forgets
  // logins and sessions that ended.
  void Sweep();
  // Shutdown, after the socket library was cleaned up: forgets every connection, login and session.
  void Free();

 private:
  std::unique_ptr<SocketServer> server_;
};
