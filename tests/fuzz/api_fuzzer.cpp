// Bytes from the network, cut into reads at the places the input chooses, assembled into a
// request for the phone page and the JSON API, with or without a live session. Whatever
// arrives: an answer with a status line whose Content-Length is the body's length and whose
// body is valid UTF-8; and nothing changes unless the request was a POST from this computer
// with the header X-Quorlin: 1 and a live session.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/base64.h"
#include "remote/http_headers.h"
#include "remote/http_request.h"
#include "remote/remote_api.h"
#include "remote/remote_ctrl.h"
#include "remote/request_origin.h"
#include "remote/session_table.h"
#include "remote_doubles.h"
#include "settings/settings.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

bool ValidUtf8(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || text.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

bool CarriesApiHeader(const std::string& text) {
  for (const HeaderLine& header : HeaderLines(text))
    if (HeaderNameIs(header.name, "x-quorlin") && header.value == "1") return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const SettingsStore& settings = remote_test::FuzzedRemoteSettings(/*phonePage=*/true);
  if (size < 2) return 0;
  // The first byte chooses the read size (1..256), the second whether the request carries the
  // cookie of a live session (put in after its first line).
  const size_t step = static_cast<size_t>(data[0]) + 1;
  const bool withSession = data[1] & 1;
  std::string input(reinterpret_cast<const char*>(data + 2), size - 2);

  SessionTable sessions{[](unsigned char* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<unsigned char>(i * 7);
    return true;
  }};
  const std::string token = sessions.Open(0, 1);
  if (withSession) {
    const std::size_t line = input.find('\n');
    if (line != std::string::npos) input.insert(line + 1, "Cookie: QLSession=" + token + "\r\n");
  }

  HttpRequest request;
  for (size_t at = 0; at < input.size(); at += step) request.Add(input.data() + at, std::min(step, input.size() - at));
  if (!request.Ready() && !request.EndOfInput()) return 0;
  const std::string& text = request.Text();

  const Connection connection = remote_test::TestConnection();
  remote_test::PlayerViewDouble player;
  player.playlist = "#EXTINF:1,a\r\n#EXTINF:2,\xC1\r\n";
  LoginTable logins;
  static const std::vector<RemoteCommand> commands = CatalogueCommands();
  RemoteContext context{player,   settings, logins, sessions, [] { return 0u; }, [] { return std::string("host"); },
                        "80",     commands, Cp1251ToUtf8};
  const std::size_t sessionsBefore = sessions.Size();
  const std::string sent = HandleRequest(text, connection, context).text;

  const std::string path = RequestPath(text);
  if (!IsPhonePath(path)) return 0;  // the classic pages: the request fuzzer's part
  Check(sent.compare(0, 9, "HTTP/1.1 ") == 0);
  const std::size_t end = sent.find("\r\n\r\n");
  Check(end != std::string::npos);
  const std::string headers = sent.substr(0, end + 2);
  const std::string body = sent.substr(end + 4);
  const std::string method(RequestMethod(text));
  const std::size_t length = headers.find("\r\nContent-Length: ");
  Check(length != std::string::npos);
  const std::size_t declared = std::strtoul(headers.c_str() + length + 18, nullptr, 10);
  Check(method == "HEAD" ? body.empty() : declared == body.size());
  Check(ValidUtf8(body));

  const bool changed = !player.done.empty() || player.timers.countdownArmed || player.timers.clockArmed;
  if (changed) {
    Check(method == "POST" && CarriesApiHeader(text) && withSession);
    Check(MayServeRequest(text, true, ThisComputer{connection.local, "host", ""}));
  }
  // Only a log-in opens a session, and only with the right password.
  if (sessions.Size() > sessionsBefore) Check(sent.compare(0, 12, "HTTP/1.1 200") == 0 && CheckLogin(text, settings.Current()->RemoteControl));
  return 0;
}
