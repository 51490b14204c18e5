// Bytes from the network, cut into reads at the places the input chooses, assembled into a
// request and routed, logged in or not. Whatever arrives: a bounded text without a zero byte,
// handled once, answered with the header first; a request from elsewhere gets
// the header alone and runs nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/base64.h"
#include "remote/http_request.h"
#include "remote/remote_ctrl.h"
#include "remote/request_origin.h"
#include "remote_doubles.h"
#include "settings/settings.h"

namespace {
const std::string kHeader = "HTTP/1.1 200 OK\r\nServer: Quorlin Remote server\n\r\n";

void Check(bool condition) {
  if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const SettingsStore& settings = remote_test::FuzzedRemoteSettings(/*phonePage=*/false);
  if (size < 2) return 0;
  // The first byte chooses the read size (1..256), the second whether the client is logged in.
  const size_t step = static_cast<size_t>(data[0]) + 1;
  const bool loggedIn = data[1] & 1;
  const char* bytes = reinterpret_cast<const char*>(data + 2);
  size = size - 2;

  HttpRequest request;
  int readyCount = 0;
  for (size_t at = 0; at < size; at += step) {
    size_t n = size - at < step ? size - at : step;
    bool wasReady = request.Ready();
    if (request.Add(bytes + at, n) && !wasReady) ++readyCount;
  }
  Check(readyCount <= 1);
  if (!request.Ready()) return 0;
  const std::string& text = request.Text();
  Check(text.size() <= HttpRequest::kMaxHeader + HttpRequest::kMaxBody);
  Check(text.find('\0') == std::string::npos);
  Check(text.size() <= size);

  const Connection connection = remote_test::TestConnection();
  remote_test::PlayerViewDouble player;
  player.playlist = "#EXTINF:1,a\r\n";
  LoginTable logins;
  if (loggedIn) logins.LogIn(connection.peer, 0, 1);
  static const std::vector<RemoteCommand> commands = CatalogueCommands();
  SessionTable sessions{[](unsigned char* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) bytes[i] = 7;
    return true;
  }};
  RemoteContext context{player,   settings, logins, sessions, [] { return 0u; }, [] { return std::string("host"); },
                        "80",     commands, Cp1251ToUtf8};
  const std::string sent = HandleRequest(text, connection, context).text;
  Check(sent.compare(0, kHeader.size(), kHeader) == 0);
  Check(player.done.size() <= 1);
  const std::string path = RequestPath(text);
  if (!loggedIn && path != "/check") Check(player.done.empty());
  const bool command = path == "/check" || path.compare(0, 4, "/?c=") == 0;
  if (!MayServeRequest(text, command, ThisComputer{connection.local, "host", ""}))
    Check(sent == kHeader && player.done.empty());
  return 0;
}
