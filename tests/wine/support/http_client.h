// A plain blocking TCP client on the loopback for the web remote's tests.
#pragma once
#include <winsock2.h>

#include <string>

namespace wt {

// Starts the socket library for the test process (once).
void UseSockets();
// A port nobody listens on right now.
int FreePort();

class HttpClient {
 public:
  HttpClient() = default;
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;
  // Connects to 127.0.0.1:port from `source` (another loopback address gives another client).
  // A `receiveBuffer` above 0 fixes the socket's receive buffer at about that size: the system
  // otherwise lets it grow (here up to 32 MiB), and a client that never reads could take in a
  // whole page without reading a byte of it.
  bool Connect(int port, const char* source = "127.0.0.1", int receiveBuffer = 0);
  bool Send(const std::string& bytes);
  // Everything the server sends until it closes the connection (or `ms` pass).
  std::string ReadToClose(DWORD ms = 10000);
  // True when the server closes the connection within `ms` without sending anything more.
  bool ServerClosesWithin(DWORD ms);
  // True when the server ends the connection (closes or resets it) within `ms`; what it sends
  // meanwhile is read and dropped. With 0, only asks whether it has ended already.
  bool EndsWithin(DWORD ms);
  // Closes the sending side, as a client that has said all it will say.
  void ShutdownSending();
  // Ends the connection at once, as a browser that goes away.
  void Abort();

 private:
  SOCKET socket_ = INVALID_SOCKET;
};

// One request on a new connection; the whole response.
std::string Exchange(int port, const std::string& request, const char* source = "127.0.0.1");

}  // namespace wt
