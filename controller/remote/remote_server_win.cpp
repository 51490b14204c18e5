// The web remote's sockets. Everything runs on the main thread from the message loop; a
// request is handled once it is whole or the client has ended it, and its response goes out
// as the socket takes it.
#include <winsock2.h>

#include "remote/remote_server_win.h"

#include <cstdint>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop.h"
#include "quorlin_wire.h"
#include "remote/http_request.h"
#include "remote/login_table.h"
#include "remote/player_view.h"
#include "remote/remote_ctrl.h"
#include "remote/session_table.h"
#include "platform/code_page.h"
#include "remote/random_bytes_win.h"
#include "settings/settings.h"

// Dotted IPv4 text of the socket's local address; empty when getsockname fails.
std::string LocalAddressText(SOCKET s);

class SocketServer {
 public:
  SocketServer(ActionContext& actions, Workers& workers)
      : desktop_(actions.desktop), settings_(actions.settings), player_(actions, workers) {}

  // The socket of the most recent step: the listening socket, then the one last accepted or read.
  SOCKET Socket = INVALID_SOCKET;

  bool StartListening(HWND window, int32_t port);
  void HandleSocketEvent(SOCKET s, uint32_t eventWord);
  // Forgets every connection and login; the sockets themselves went with WSACleanup.
  void Free();
  // Ends connections past their time and forgets logins that ended (the sweep timer).
  void Sweep();
  const SettingsStore& Settings() const { return settings_; }

 private:
  struct Client;
  using ClientPtr = std::shared_ptr<Client>;

  void Accept(SOCKET listening);
  // Makes room for one more connection; false when every held one is being answered.
  bool MakeRoom();
  std::size_t HeldConnections() const;
  // `closing`: read until the end of what the client sent, not only what one read delivers.
  void Read(const ClientPtr& client, bool closing);
  void Serve(const ClientPtr& client);
  // Holds the response for sending, within the budget for responses: one beyond it is replaced
  // by a short answer rather than cut short.
  void Queue(Client& client, std::string response);
  void Flush(const ClientPtr& client);
  // The response is out: from here on the connection only waits for the client to close.
  void Finish(const ClientPtr& client);
  // Closes the connection now; `reset` discards what its socket still holds to send.
  void Release(const ClientPtr& client, bool reset);
  // Gives the client's response bytes back to the budget.
  void ReleaseQueued(Client& client);
  void UpdateSweepTimer();
  ClientPtr Find(SOCKET s) const;
  uint32_t Now() const { return desktop_.TickCount(); }

  Desktop& desktop_;
  const SettingsStore& settings_;
  HWND window_ = nullptr;
  SOCKET listening_ = INVALID_SOCKET;
  std::string port_;
  std::map<SOCKET, ClientPtr> clients_;
  std::size_t queued_ = 0;  // response bytes held across all connections
  uint64_t opened_ = 0;
  LoginTable logins_;
  SessionTable sessions_{SystemRandomBytes};
  LinkPlayerView player_;
  const std::vector<RemoteCommand> commands_ = CatalogueCommands();
  bool sweepTimer_ = false;
  uint32_t generation_ = 0;  // changes with Free, so a request handled across it stops there
};

namespace {

// Connections held at once, not counting those whose request is being handled.
constexpr std::size_t kMaxConnections = 64;
// A connection must complete its request within this time of opening, however it trickles it.
constexpr uint32_t kRequestMs = 5000;
// A client that takes nothing of its response for this long is cut off.
constexpr uint32_t kStalledMs = 15000;
// After its response, what the client still sends is read and dropped for at most this long.
constexpr uint32_t kClosingMs = 2000;
// Response bytes held across all connections: a few playlist pages of up to 16 MiB, never one
// for each of the connections (a gigabyte in a 32-bit process).
constexpr std::size_t kMaxQueuedBytes = 40u << 20;
constexpr UINT kSweepPeriodMs = 1000;
constexpr std::size_t kReadChunk = 8192;
// Reads per notification; more data raises another notification.
constexpr int kReadsPerEvent = 4;
constexpr int kSendChunk = 1 << 20;
constexpr char kBusyPage[] = "<html><head></head><body>Busy: try again in a moment.</body></html>";

std::string HostName() {
  char name[257] = {};
  if (gethostname(name, 256) != 0) return std::string();
  return name;
}

}  // namespace

struct SocketServer::Client {
  // Reading the request; Handling it (an action's message box may serve other connections
  // meanwhile); Writing the response; Closing: the response is out, the sending side shut, and
  // what the client still sends is dropped until it closes.
  enum class Phase { Reading, Handling, Writing, Closing };
  SOCKET socket = INVALID_SOCKET;
  std::string peer;
  HttpRequest request;
  std::string out;
  std::size_t sent = 0;
  std::size_t counted = 0;  // bytes of `out` counted in the server's budget
  uint32_t since = 0;         // the start of the phase's time limit: opened (Reading), closing
  uint32_t lastActivity = 0;  // bytes last moved
  uint64_t serial = 0;        // order of opening: of two equally quiet, the older goes first
  Phase phase = Phase::Reading;
  bool peerDone = false;  // the client closed its sending side
  bool broken = false;    // failed while its request was being handled
};

bool SocketServer::StartListening(HWND window, int32_t port) {
  window_ = window;
  Socket = socket(AF_INET, SOCK_STREAM, 0);
  if (Socket == INVALID_SOCKET) return false;
  // The port is this program's alone: with SO_REUSEADDR, Windows lets another program bind the
  // same port and take the remote's connections, and a port in use goes unnoticed.
  // SO_EXCLUSIVEADDRUSE refuses both. Nothing more is needed for a quick restart: the
  // connections this server closed first linger on the port after the exit, and Wine (measured
  // with 8.0) binds a new exclusive listener over them all the same.
  const BOOL exclusive = TRUE;
  setsockopt(Socket, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&exclusive), sizeof exclusive);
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

SocketServer::ClientPtr SocketServer::Find(SOCKET s) const {
  auto it = clients_.find(s);
  return it == clients_.end() ? nullptr : it->second;
}

void SocketServer::HandleSocketEvent(SOCKET s, uint32_t eventWord) {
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
  try {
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
  } catch (const std::bad_alloc&) {
    Release(client, true);  // this connection fails; the program and the others go on
  }
}

std::size_t SocketServer::HeldConnections() const {
  std::size_t held = 0;
  for (const auto& entry : clients_)
    if (entry.second->phase != Client::Phase::Handling) ++held;
  return held;
}

bool SocketServer::MakeRoom() {
  // A connection whose response is out goes first, then the one quiet for longest. Those
  // waiting on their action do not count: a message box holds them, and the requests its
  // message loop serves must still get in.
  ClientPtr oldest;
  const uint32_t now = Now();
  const auto goesBefore = [now](const Client& a, const Client& b) {
    const bool aDone = a.phase == Client::Phase::Closing, bDone = b.phase == Client::Phase::Closing;
    if (aDone != bDone) return aDone;
    if (now - a.lastActivity != now - b.lastActivity) return now - a.lastActivity > now - b.lastActivity;
    return a.serial < b.serial;
  };
  for (const auto& entry : clients_) {
    const ClientPtr& c = entry.second;
    if (c->phase != Client::Phase::Handling && (!oldest || goesBefore(*c, *oldest))) oldest = c;
  }
  if (!oldest) return false;
  Release(oldest, oldest->phase == Client::Phase::Writing);
  return true;
}

void SocketServer::Accept(SOCKET listening) {
  sockaddr_in peer{};
  int length = sizeof peer;
  Socket = accept(listening, reinterpret_cast<sockaddr*>(&peer), &length);
  const SOCKET s = Socket;
  if (s == INVALID_SOCKET) return;
  try {
    // Asked explicitly rather than inherited: a request that arrived before the accept is then
    // announced at once.
    if (WSAAsyncSelect(s, window_, WM_SOCKETEVENT, FD_READ | FD_CLOSE) == SOCKET_ERROR ||
        (HeldConnections() >= kMaxConnections && !MakeRoom())) {
      closesocket(s);
      return;
    }
    auto client = std::make_shared<Client>();
    client->socket = s;
    client->peer = length >= static_cast<int>(sizeof peer) ? inet_ntoa(peer.sin_addr) : "";
    client->since = client->lastActivity = Now();
    client->serial = ++opened_;
    clients_[s] = client;
  } catch (const std::bad_alloc&) {
    closesocket(s);
    return;
  }
  UpdateSweepTimer();
}

void SocketServer::Read(const ClientPtr& client, bool closing) {
  char buffer[kReadChunk];
  bool halfClosed = false, failed = false;
  for (int reads = 0; reads < kReadsPerEvent; ++reads) {
    int got = recv(client->socket, buffer, sizeof buffer, 0);
    if (got == SOCKET_ERROR) {
      failed = WSAGetLastError() != WSAEWOULDBLOCK;
      break;
    }
    if (got == 0) {
      halfClosed = true;
      break;
    }
    // Bytes after a whole request are not another request: one request per connection.
    if (client->phase != Client::Phase::Reading || client->request.Ready()) continue;
    client->lastActivity = Now();
    client->request.Add(buffer, static_cast<std::size_t>(got));
    // A short read took all there was; what comes later raises its own notification.
    if (!closing && (client->request.Ready() || got < static_cast<int>(sizeof buffer))) break;
  }
  if (halfClosed) client->peerDone = true;
  switch (client->phase) {
    case Client::Phase::Reading:
      if (failed)
        Release(client, true);
      else if (client->request.Ready() || (halfClosed && client->request.EndOfInput()))
        Serve(client);  // a client that ended its request early gets what its text deserves
      else if (halfClosed)
        Release(client, false);
      break;
    case Client::Phase::Handling:
      if (failed) client->broken = true;
      break;
    case Client::Phase::Writing:
      if (failed) Release(client, true);
      break;
    case Client::Phase::Closing:
      if (failed || halfClosed) Release(client, false);
      break;
  }
}

void SocketServer::Serve(const ClientPtr& client) {
  client->phase = Client::Phase::Handling;
  const uint32_t generation = generation_;
  bool failed = false;
  Response response;
  try {
    const Connection connection{::LocalAddressText(client->socket), client->peer};
    RemoteContext context{player_, settings_, logins_,  sessions_, [this] { return Now(); },
                          HostName, port_,     commands_, Utf8FromAnsi};
    // A command may open a message box whose message loop serves other connections (and this
    // server's other notifications) before it returns.
    response = HandleRequest(client->request.Text(), connection, context);
  } catch (const std::bad_alloc&) {
    failed = true;  // this request fails; the program and the other connections go on
  }
  if (generation != generation_) return;  // the server was freed meanwhile (shutdown)
  client->phase = Client::Phase::Writing;
  if (failed || client->broken) {
    Release(client, true);
    return;
  }
  Queue(*client, std::move(response.text));
  client->lastActivity = Now();
  Flush(client);
  UpdateSweepTimer();
}

void SocketServer::Queue(Client& client, std::string response) {
  // Responses held by other connections (some served while this one was being handled) count.
  if (queued_ >= kMaxQueuedBytes || response.size() > kMaxQueuedBytes - queued_) {
    client.out = ResponseHeader() + kBusyPage;  // small: outside the budget
    return;
  }
  client.counted = response.size();
  queued_ += client.counted;
  client.out = std::move(response);
}

void SocketServer::Flush(const ClientPtr& client) {
  while (client->sent < client->out.size()) {
    std::size_t left = client->out.size() - client->sent;
    int chunk = left < static_cast<std::size_t>(kSendChunk) ? static_cast<int>(left) : kSendChunk;
    int put = send(client->socket, client->out.data() + client->sent, chunk, 0);
    if (put == SOCKET_ERROR) {
      if (WSAGetLastError() == WSAEWOULDBLOCK &&
          WSAAsyncSelect(client->socket, window_, WM_SOCKETEVENT, FD_READ | FD_WRITE | FD_CLOSE) != SOCKET_ERROR)
        return;  // the rest when the socket has room again
      Release(client, true);
      return;
    }
    client->sent += static_cast<std::size_t>(put);
    client->lastActivity = Now();
  }
  Finish(client);
}

void SocketServer::Finish(const ClientPtr& client) {
  ReleaseQueued(*client);
  if (client->peerDone) {
    Release(client, false);
    return;
  }
  // Closing a socket that holds unread bytes resets the connection, and the client may then
  // drop the response it is still reading: shut the sending side, and read until the client
  // closes (or the time is up).
  shutdown(client->socket, SD_SEND);
  client->phase = Client::Phase::Closing;
  client->since = Now();
  if (WSAAsyncSelect(client->socket, window_, WM_SOCKETEVENT, FD_READ | FD_CLOSE) == SOCKET_ERROR)
    Release(client, false);
  UpdateSweepTimer();
}

void SocketServer::ReleaseQueued(Client& client) {
  queued_ -= client.counted < queued_ ? client.counted : queued_;
  client.counted = 0;
  std::string().swap(client.out);
  client.sent = 0;
}

void SocketServer::Release(const ClientPtr& client, bool reset) {
  // The request being answered keeps its socket until its handling has returned.
  if (client->phase == Client::Phase::Handling) {
    client->broken = true;
    return;
  }
  auto it = clients_.find(client->socket);
  if (it == clients_.end() || it->second != client) return;
  ReleaseQueued(*client);
  if (reset) {
    // What the socket still holds for a client that stopped reading goes at once.
    linger hard{1, 0};
    setsockopt(client->socket, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&hard), sizeof hard);
  }
  closesocket(client->socket);
  clients_.erase(it);
  UpdateSweepTimer();
}

void SocketServer::Sweep() {
  const uint32_t now = Now();
  std::vector<std::pair<ClientPtr, bool>> expired;  // with whether to reset
  for (const auto& entry : clients_) {
    const Client& c = *entry.second;
    switch (c.phase) {
      case Client::Phase::Reading:
        if (now - c.since >= kRequestMs) expired.emplace_back(entry.second, false);
        break;
      case Client::Phase::Writing:
        if (now - c.lastActivity >= kStalledMs) expired.emplace_back(entry.second, true);
        break;
      case Client::Phase::Closing:
        if (now - c.since >= kClosingMs) expired.emplace_back(entry.second, false);
        break;
      case Client::Phase::Handling:
        break;
    }
  }
  for (const auto& e : expired) Release(e.first, e.second);
  logins_.Sweep(now);
  sessions_.Sweep(now);
  UpdateSweepTimer();
}

void SocketServer::UpdateSweepTimer() {
  const bool needed = !clients_.empty() || logins_.Size() > 0 || sessions_.Size() > 0;
  if (needed && !sweepTimer_) {
    sweepTimer_ = SetTimer(window_, RemoteSweepTimerId, kSweepPeriodMs, nullptr) != 0;
  } else if (!needed && sweepTimer_) {
    KillTimer(window_, RemoteSweepTimerId);
    sweepTimer_ = false;
  }
}

void SocketServer::Free() {
  ++generation_;
  clients_.clear();
  queued_ = 0;
  logins_ = LoginTable();
  sessions_ = SessionTable(SystemRandomBytes);
  if (sweepTimer_) KillTimer(window_, RemoteSweepTimerId);
  sweepTimer_ = false;
  listening_ = INVALID_SOCKET;
  Socket = INVALID_SOCKET;
}

RemoteServer::RemoteServer(ActionContext& actions, Workers& workers)
    : server_(std::make_unique<SocketServer>(actions, workers)) {}

RemoteServer::~RemoteServer() = default;

bool RemoteServer::StartListening(HWND window) {
  return server_->StartListening(window, server_->Settings().Current()->RemoteControl.ListenPort);
}

void RemoteServer::HandleSocketEvent(WPARAM socket, LPARAM eventWord) {
  server_->HandleSocketEvent(static_cast<SOCKET>(socket), static_cast<uint32_t>(eventWord));
}

void RemoteServer::Sweep() { server_->Sweep(); }

void RemoteServer::Free() { server_->Free(); }

std::string LocalAddressText(SOCKET s) {
  sockaddr_in local{};
  int length = sizeof local;
  if (getsockname(s, reinterpret_cast<sockaddr*>(&local), &length) != 0) return std::string();
  return inet_ntoa(local.sin_addr);
}
