/*
 * Opens loopback TCP connections for the web remote's tests. UseSockets starts Winsock once,
 * FreePort probes for a port no one holds, and each HttpClient owns one socket from Connect
 * through Send to one of several ways of waiting for the server to end the connection. Exchange
 * covers the usual case of one request per connection and returns "<no connection>" when
 * connecting or sending fails.
 */
#include "support/http_client.h"

#include <ws2tcpip.h>

namespace wt {

void UseSockets() {
  // The static local's initializer runs once per process, so every later call from FreePort,
  // Connect or a test skips WSAStartup.
  static bool started = [] {
    WSADATA data;
    return WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }();
  (void)started;
}

int FreePort() {
  UseSockets();
  // Not from the system's ephemeral range (32768 and up here): a port taken from there can be
  // handed to a client's socket before Quorlin listens on it, and a client connecting from the
  // very port it connects to meets itself (a loopback self-connect), as if Quorlin listened.
  static unsigned next = 20000 + GetCurrentProcessId() % 10000;
  for (int tries = 0; tries < 200; ++tries) {
    // next advances on every probe and wraps within 20000..31999: for process id 4321, next starts
    // at 24321, and 24321 % 12000 = 321 gives 20321 as the first port tried.
    const int port = 20000 + static_cast<int>(next++ % 12000);
    SOCKET s = socket(AF_INET, SOCK_STREAM, 0);
    if (s == INVALID_SOCKET) return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<u_short>(port));
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    // A successful bind to INADDR_ANY shows only that the port is free at this moment; the socket
    // is closed straight away so that Quorlin can take the port.
    const bool free = bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    closesocket(s);
    if (free) return port;
  }
  // Returns 0 after 200 ports in use or when no socket can be made; callers such as the soak test
  // assert a nonzero port.
  return 0;
}

HttpClient::~HttpClient() {
  if (socket_ != INVALID_SOCKET) closesocket(socket_);
}

bool HttpClient::Connect(int port, const char* source, int receiveBuffer) {
  UseSockets();
  socket_ = socket(AF_INET, SOCK_STREAM, 0);
  if (socket_ == INVALID_SOCKET) return false;
  if (receiveBuffer > 0 &&
      setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, reinterpret_cast<const char*>(&receiveBuffer), sizeof receiveBuffer) != 0)
    return false;
  sockaddr_in from{};
  from.sin_family = AF_INET;
  from.sin_addr.s_addr = inet_addr(source);
  if (bind(socket_, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0) return false;
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<u_short>(port));
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return connect(socket_, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
}

bool HttpClient::Send(const std::string& bytes) {
  // One send call: true only when every byte went out in that call.
  return send(socket_, bytes.data(), static_cast<int>(bytes.size()), 0) == static_cast<int>(bytes.size());
}

std::string HttpClient::ReadToClose(DWORD ms) {
  DWORD timeout = ms;
  // On Windows SO_RCVTIMEO is a DWORD of milliseconds. recv gives 0 on close and SOCKET_ERROR on
  // timeout or reset; both end the loop, so a timed-out read returns what arrived so far.
  setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&timeout), sizeof timeout);
  std::string all;
  char buffer[65536];
  int got;
  while ((got = recv(socket_, buffer, sizeof buffer, 0)) > 0) all.append(buffer, static_cast<size_t>(got));
  return all;
}

bool HttpClient::ServerClosesWithin(DWORD ms) {
  DWORD timeout = ms;
  setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&timeout), sizeof timeout);
  char byte;
  // Only an orderly close gives 0; a byte that arrives, a timeout or a reset all give false.
  return recv(socket_, &byte, 1, 0) == 0;
}

bool HttpClient::EndsWithin(DWORD ms) {
  const DWORD start = GetTickCount();
  for (;;) {
    const DWORD spent = GetTickCount() - start;
    // left is clamped to 0, so with ms of 0 the select only polls.
    const DWORD left = spent < ms ? ms - spent : 0;
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(socket_, &readable);
    timeval wait{static_cast<long>(left / 1000), static_cast<long>(left % 1000) * 1000};
    if (select(0, &readable, nullptr, nullptr, &wait) <= 0) return false;
    char buffer[65536];
    // Data that arrives is read and dropped; 0 (close) or an error (reset) counts as ended.
    if (recv(socket_, buffer, sizeof buffer, 0) <= 0) return true;
    if (GetTickCount() - start >= ms) return false;
  }
}

void HttpClient::ShutdownSending() { shutdown(socket_, SD_SEND); }

void HttpClient::Abort() {
  // A linger that is on with a timeout of 0 makes closesocket reset the connection instead of
  // closing it gracefully.
  linger hard{1, 0};
  setsockopt(socket_, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&hard), sizeof hard);
  closesocket(socket_);
  socket_ = INVALID_SOCKET;
}

std::string Exchange(int port, const std::string& request, const char* source) {
  // The client's destructor closes the socket on both returns.
  HttpClient client;
  if (!client.Connect(port, source) || !client.Send(request)) return "<no connection>";
  return client.ReadToClose();
}

}  // namespace wt
