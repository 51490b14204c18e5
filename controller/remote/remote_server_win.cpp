// The web remote's sockets. Everything runs on the main thread from the message loop; a
// request is handled once it is whole, and its response goes out as the socket takes it.
#include <winsock2.h>

#include "remote/remote_server_win.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "quorlin_wire.h"
#include "remote/connection.h"
#include "remote/http_request.h"
#include "remote/login_table.h"
#include "remote/player_view.h"
#include "remote/remote_ctrl.h"
#include "settings/settings.h"

// Dotted IPv4 text of the socket's local address; empty when getsockname fails.
std::string LocalAddressText(SOCKET s);

namespace RemoteCtrl {

class TRemoteControl {
 public:
  // The socket of the most recent step: the listening socket, then the one last accepted or read.
  SOCKET Socket = INVALID_SOCKET;

  bool StartListening(HWND window, int32_t port);
  void HandleSocketEvent(SOCKET s, uint32_t eventWord);
  // Forgets every connection and login; the sockets themselves went with WSACleanup.
  void Free();
  // Closes connections idle too long and forgets logins that ended (the sweep timer).
  void Sweep();
  std::size_t ConnectionCount() const { return clients_.size(); }

 private:
  struct Client;
  using ClientPtr = std::shared_ptr<Client>;

  void Accept(SOCKET listening);
  // `closing`: read until the end of what the client sent, not only what one read delivers.
  void Read(const ClientPtr& client, bool closing);
  void Serve(const ClientPtr& client);
  void Flush(const ClientPtr& client);
  void Drop(const ClientPtr& client);
  void UpdateSweepTimer();
  ClientPtr Find(SOCKET s) const;

  HWND window_ = nullptr;
  SOCKET listening_ = INVALID_SOCKET;
  std::string port_;
  std::map<SOCKET, ClientPtr> clients_;
  LoginTable logins_;
  LinkPlayerView player_;
  UINT_PTR sweepTimer_ = 0;
  uint32_t generation_ = 0;  // changes with Free, so a request handled across it stops there
};

}  // namespace RemoteCtrl


RemoteCtrl::TRemoteControl RemoteServer;

namespace {

constexpr std::size_t kMaxConnections = 64;
// A connection that has not completed its request in this time is closed.
constexpr uint32_t kIdleMs = 5000;
// A client that takes nothing of its response for this long is closed.
constexpr uint32_t kStalledMs = 15000;
constexpr UINT kSweepPeriodMs = 1000;
constexpr std::size_t kReadChunk = 8192;
// Reads per notification; more data raises another notification.
constexpr int kReadsPerEvent = 4;
constexpr int kSendChunk = 1 << 20;

uint32_t Now() { return TheDesktop().TickCount(); }

std::string HostName() {
  char name[257] = {};
  if (gethostname(name, 256) != 0) return std::string();
  return name;
}

VOID CALLBACK SweepTick(HWND, UINT, UINT_PTR, DWORD) { RemoteServer.Sweep(); }

}  // namespace

namespace RemoteCtrl {

struct TRemoteControl::Client {
  enum class Phase { Reading, Handling, Writing };
  SOCKET socket = INVALID_SOCKET;
  std::string peer;
  std::string local;  // asked once, when a page first needs it
  HttpRequest request;
  std::string out;
  std::size_t sent = 0;
  uint32_t lastActivity = 0;
  Phase phase = Phase::Reading;
};

namespace {

// One request's view of its connection: what the pages send is queued on the client and goes
// out after the handling, whole, however many sends the socket needs.
class SocketConnection : public Connection {
 public:
  SocketConnection(SOCKET socket, std::string& out, std::string& local, const std::string& peer)
      : socket_(socket), out_(out), local_(local), peer_(peer) {}
  bool SendText(std::string_view text) override {
    out_ += text;
    return true;
  }
  void Close() override {}  // the server closes every connection once its response is sent
  std::string LocalAddressText() override {
    if (local_.empty()) local_ = ::LocalAddressText(socket_);
    return local_;
  }
  std::string PeerAddressText() override { return peer_; }

 private:
  SOCKET socket_;
  std::string& out_;
  std::string& local_;
  const std::string& peer_;
};

}  // namespace

bool TRemoteControl::StartListening(HWND window, int32_t port) {
  window_ = window;
  Socket = socket(AF_INET, SOCK_STREAM, 0);
  const DWORD all = 0xFFFFFFFF;
  setsockopt(Socket, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&all), 4);
  if (Socket == INVALID_SOCKET) return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<u_short>(port & 0xFFFF));
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  if (WSAAsyncSelect(Socket, window, WM_SOCKETEVENT, FD_READ | FD_ACCEPT | FD_CLOSE) == SOCKET_ERROR ||
      bind(Socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(Socket, 1) != 0) {
    closesocket(Socket);
    Socket = INVALID_SOCKET;
    return false;
  }
  listening_ = Socket;
  // The links of the pages name the port actually listened on (the system's choice for 0).
  sockaddr_in bound{};
  int length = sizeof bound;
  const int listened = getsockname(Socket, reinterpret_cast<sockaddr*>(&bound), &length) == 0 ? ntohs(bound.sin_port)
                                                                                               : (port & 0xFFFF);
  port_ = std::to_string(listened);
  return true;
}

TRemoteControl::ClientPtr TRemoteControl::Find(SOCKET s) const {
  auto it = clients_.find(s);
  return it == clients_.end() ? nullptr : it->second;
}

void TRemoteControl::HandleSocketEvent(SOCKET s, uint32_t eventWord) {
  const unsigned event = WSAGETSELECTEVENT(eventWord);
  if (s == listening_ && s != INVALID_SOCKET) {
    if (event == FD_ACCEPT && WSAGETSELECTERROR(eventWord) == 0) Accept(s);
    return;
  }
  ClientPtr client = Find(s);
  if (!client) return;  // a notification that was queued before its socket was closed
  // A notification can also be stale for a socket handle that has since been reused by a new
  // connection (and the close can overtake the last read), so the socket itself is asked what
  // happened: the read or close notification, with or without an error code, reads what is there.
  switch (event) {
    case FD_READ:
    case FD_CLOSE:
      Socket = s;
      Read(client, event == FD_CLOSE);
      break;
    case FD_WRITE:
      if (client->phase == Client::Phase::Writing) Flush(client);
      break;
    default:
      break;
  }
}

void TRemoteControl::Accept(SOCKET listening) {
  sockaddr_in peer{};
  int length = sizeof peer;
  Socket = accept(listening, reinterpret_cast<sockaddr*>(&peer), &length);
  if (Socket == INVALID_SOCKET) return;
  // Asked explicitly rather than inherited: a request that arrived before the accept is then
  // announced at once.
  if (WSAAsyncSelect(Socket, window_, WM_SOCKETEVENT, FD_READ | FD_CLOSE) == SOCKET_ERROR) {
    closesocket(Socket);
    return;
  }
  if (clients_.size() >= kMaxConnections) {
    // Room for the newcomer: the connection quiet for longest goes, unless it is being answered.
    ClientPtr oldest;
    const uint32_t now = Now();
    for (const auto& entry : clients_)
      if (entry.second->phase != Client::Phase::Handling &&
          (!oldest || now - entry.second->lastActivity > now - oldest->lastActivity))
        oldest = entry.second;
    if (!oldest) {
      closesocket(Socket);
      return;
    }
    Drop(oldest);
  }
  auto client = std::make_shared<Client>();
  client->socket = Socket;
  client->peer = length >= static_cast<int>(sizeof peer) ? inet_ntoa(peer.sin_addr) : "";
  client->lastActivity = Now();
  clients_[Socket] = client;
  UpdateSweepTimer();
}

void TRemoteControl::Read(const ClientPtr& client, bool closing) {
  char buffer[kReadChunk];
  bool ended = false;  // the client closed its side, or the connection failed
  for (int reads = 0; reads < kReadsPerEvent; ++reads) {
    int got = recv(client->socket, buffer, sizeof buffer, 0);
    if (got == SOCKET_ERROR) {
      ended = WSAGetLastError() != WSAEWOULDBLOCK;
      break;
    }
    if (got == 0) {
      ended = true;
      break;
    }
    // Bytes after a whole request are not another request: one request per connection.
    if (client->phase != Client::Phase::Reading || client->request.Ready()) continue;
    client->lastActivity = Now();
    client->request.Add(buffer, static_cast<std::size_t>(got));
    // A short read took all there was; what comes later raises its own notification.
    if (!closing && (client->request.Ready() || got < static_cast<int>(sizeof buffer))) break;
  }
  if (client->phase == Client::Phase::Reading) {
    if (client->request.Ready())
      Serve(client);
    else if (ended)
      Drop(client);
  } else if (client->phase == Client::Phase::Writing && ended) {
    Flush(client);  // a client that only closed its sending side still takes the rest
  }
}

void TRemoteControl::Serve(const ClientPtr& client) {
  client->phase = Client::Phase::Handling;
  const uint32_t generation = generation_;
  {
    SocketConnection connection(client->socket, client->out, client->local, client->peer);
    RemoteContext context{player_, logins_, Now, HostName, port_};
    // A command may open a message box whose message loop serves other connections (and this
    // server's other notifications) before it returns.
    HandleRequest(connection, client->request.Text(), context);
  }
  if (generation != generation_) return;  // the server was freed meanwhile (shutdown)
  client->phase = Client::Phase::Writing;
  client->lastActivity = Now();
  Flush(client);
  UpdateSweepTimer();
}

void TRemoteControl::Flush(const ClientPtr& client) {
  while (client->sent < client->out.size()) {
    std::size_t left = client->out.size() - client->sent;
    int chunk = left < static_cast<std::size_t>(kSendChunk) ? static_cast<int>(left) : kSendChunk;
    int put = send(client->socket, client->out.data() + client->sent, chunk, 0);
    if (put == SOCKET_ERROR) {
      if (WSAGetLastError() == WSAEWOULDBLOCK &&
          WSAAsyncSelect(client->socket, window_, WM_SOCKETEVENT, FD_WRITE | FD_CLOSE) != SOCKET_ERROR)
        return;  // the rest when the socket has room again
      break;
    }
    client->sent += static_cast<std::size_t>(put);
    client->lastActivity = Now();
  }
  Drop(client);
}

void TRemoteControl::Drop(const ClientPtr& client) {
  // The request being answered keeps its socket until its handling has returned.
  if (client->phase == Client::Phase::Handling) return;
  auto it = clients_.find(client->socket);
  if (it == clients_.end() || it->second != client) return;
  closesocket(client->socket);
  clients_.erase(it);
  UpdateSweepTimer();
}

void TRemoteControl::Sweep() {
  const uint32_t now = Now();
  std::vector<ClientPtr> expired;
  for (const auto& entry : clients_) {
    const Client& c = *entry.second;
    uint32_t quiet = now - c.lastActivity;
    if ((c.phase == Client::Phase::Reading && quiet >= kIdleMs) ||
        (c.phase == Client::Phase::Writing && quiet >= kStalledMs))
      expired.push_back(entry.second);
  }
  for (const ClientPtr& client : expired) Drop(client);
  logins_.Sweep(now);
  UpdateSweepTimer();
}

void TRemoteControl::UpdateSweepTimer() {
  const bool needed = !clients_.empty() || logins_.Size() > 0;
  if (needed && !sweepTimer_) {
    sweepTimer_ = SetTimer(nullptr, 0, kSweepPeriodMs, SweepTick);
  } else if (!needed && sweepTimer_) {
    KillTimer(nullptr, sweepTimer_);
    sweepTimer_ = 0;
  }
}

void TRemoteControl::Free() {
  ++generation_;
  clients_.clear();
  logins_ = LoginTable();
  if (sweepTimer_) KillTimer(nullptr, sweepTimer_);
  sweepTimer_ = 0;
  listening_ = INVALID_SOCKET;
  Socket = INVALID_SOCKET;
}

}  // namespace RemoteCtrl

bool StartListening(HWND window) {
  return RemoteServer.StartListening(window, CurrentSettings()->RemoteControl.ListenPort);
}

void HandleSocketEvent(WPARAM socket, LPARAM eventWord) {
  RemoteServer.HandleSocketEvent(static_cast<SOCKET>(socket), static_cast<uint32_t>(eventWord));
}

void FreeRemoteServer() { RemoteServer.Free(); }

std::string LocalAddressText(SOCKET s) {
  sockaddr_in local{};
  int length = sizeof local;
  if (getsockname(s, reinterpret_cast<sockaddr*>(&local), &length) != 0) return std::string();
  return inet_ntoa(local.sin_addr);
}
