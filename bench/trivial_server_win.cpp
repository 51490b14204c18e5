// The baseline for the web remote's throughput: the same design (one thread, a hidden window,
// WSAAsyncSelect with message 1124, backlog 1, a connection per request) doing nothing but
// answering a fixed page of the size of the remote's redirect. With "stop" after the port it
// also does what any design must for the command /?c=4 before answering: find the player's
// window and send it the stop command. Usage: trivial_server PORT [stop]
#include <winsock2.h>
#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "quorlin_wire.h"
#include "platform/message_loop_win.h"
#include "platform/window_class_win.h"

namespace {

const char kPage[] =
    "HTTP/1.1 200 OK\r\nServer: Quorlin Remote server\n\r\n"
    "<html><head></head><body><script language=\"JavaScript\">location.href=\"/\"</script></body></html>";
SOCKET listening = INVALID_SOCKET;
bool sendStop = false;

LRESULT CALLBACK Window(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_SOCKETEVENT) return DefWindowProcA(window, message, wParam, lParam);
  SOCKET s = static_cast<SOCKET>(wParam);
  switch (WSAGETSELECTEVENT(lParam)) {
    case FD_ACCEPT: {
      SOCKET client = accept(listening, nullptr, nullptr);
      if (client != INVALID_SOCKET) WSAAsyncSelect(client, window, WM_SOCKETEVENT, FD_READ | FD_CLOSE);
      break;
    }
    case FD_READ:
    case FD_CLOSE: {
      if (s == listening) break;
      // The socket is asked what happened: a notification may be stale for a reused handle.
      char buffer[8192];
      int got = recv(s, buffer, sizeof buffer, 0);
      if (got > 0) {
        if (sendStop)
          if (HWND player = FindWindowA("Winamp v1.x", nullptr)) SendMessageA(player, WM_COMMAND, 40047, 0);
        send(s, kPage, static_cast<int>(std::strlen(kPage)), 0);
      }
      if (got >= 0 || WSAGetLastError() != WSAEWOULDBLOCK) closesocket(s);
      break;
    }
  }
  return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR args, int) {
  WSADATA data;
  if (WSAStartup(MAKEWORD(2, 0), &data) != 0) return 1;
  WindowClassArgs windowClass;
  windowClass.name = "TrivialServer";
  windowClass.procedure = Window;
  windowClass.instance = instance;
  if (!RegisterWindowClass(windowClass)) return 1;
  HWND window = CreateWindowA("TrivialServer", "TrivialServer", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;

  listening = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<u_short>(std::atoi(args)));
  sendStop = std::strstr(args, "stop") != nullptr;
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  if (listening == INVALID_SOCKET ||
      WSAAsyncSelect(listening, window, WM_SOCKETEVENT, FD_READ | FD_ACCEPT | FD_CLOSE) == SOCKET_ERROR ||
      bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listening, 1) != 0)
    return 1;
  RunMessageLoop();
  return 0;
}
