#include "remote/remote_ctrl.h"

#include "base/base64.h"
#include "remote/pages.h"
#include "remote/player_snapshot.h"
#include "remote/remote_api.h"
#include "remote/request_origin.h"
#include "base/text.h"
#include "settings/settings.h"

namespace {

// The field names of the login form.
constexpr char kUserField[] = "QLUName";
// The ampersand, the second field's name and its equals sign, which the password follows.
constexpr std::size_t kPasswordSkip = 9;

// The track form "1&n=N" after "/?c=".
bool IsTrackForm(const std::string& rest) { return rest.size() >= 4 && rest.compare(0, 4, "1&n=") == 0; }

// The links of the pages name the address the client reached and the port listened on.
std::string LinkBase(const Connection& connection, const RemoteContext& context) {
  return "http://" + connection.local + ":" + context.port;
}

// The page after a command: the playlist once its track plays, for the track form; the redirect
// back to "/" in every case.
std::string RunCommand(const std::string& path, const Connection& connection, RemoteContext& context) {
  const std::string rest = path.substr(4);
  if (IsTrackForm(rest)) {
    context.player.PlayTrackNumber(TextToIntLoose(rest.substr(4)));
    return PlaylistPage(TakePlaylist(context.player), LinkBase(connection, context)) + RedirectPage();
  }
  int32_t number = TextToIntLoose(rest);
  if (number >= 1 && number <= 22) context.player.RunAction(number);
  return RedirectPage();
}

// The page for a request that may be served.
std::string Page(const std::string& text, const std::string& path, const Connection& connection,
                 RemoteContext& context) {
  const std::string& client = connection.peer;
  const uint32_t now = context.now();
  if (path == "/check") {
    // While an address is refused its attempts are not checked: they fail like a wrong password.
    const SettingsSnapshot settings = context.settings.Current();
    bool valid = context.logins.MayTry(client, now) && CheckLogin(text, settings->RemoteControl);
    if (valid) {
      context.logins.LogIn(client, now, settings->RemoteControl.TimeOut);
      return RedirectPage();
    }
    if (context.logins.MayTry(client, now)) context.logins.RecordFailure(client, now);
    return LoginPage(true);
  }
  if (!context.logins.IsLoggedIn(client, now)) return LoginPage(false);
  if (path == "/") return FramesetPage(context.hostName());
  if (path == "/Navigation")
    return StatusPage(TakeSnapshot(context.player), context.commands, LinkBase(connection, context));
  if (path == "/Info") return PlaylistPage(TakePlaylist(context.player), LinkBase(connection, context));
  if (path.compare(0, 4, "/?c=") == 0) return RunCommand(path, connection, context);
  return std::string();
}

}  // namespace

std::string RequestPath(const std::string& text) {
  std::size_t protocol = text.find(" HTTP/");
  std::size_t slash = text.find('/');
  if (protocol == std::string::npos || slash == std::string::npos || protocol <= slash) return std::string();
  return text.substr(slash, protocol - slash);
}

bool CheckLogin(const std::string& text, const TRemoteSettings& remote) {
  std::size_t k = text.find(kUserField);
  if (k == std::string::npos) return false;
  const std::string s = text.substr(k);
  // One-based positions as the form's rule counts them, 0 when absent.
  const std::size_t amp = s.find('&') == std::string::npos ? 0 : s.find('&') + 1;
  const std::size_t eq = s.find('=') == std::string::npos ? 0 : s.find('=') + 1;
  std::string user;
  if (amp > eq + 1) user = s.substr(eq, amp - eq - 1);
  std::string password;
  if (amp + kPasswordSkip <= s.size()) password = s.substr(amp + kPasswordSkip - 1);
  std::size_t cr = password.find('\r');
  if (cr != std::string::npos) password.resize(cr);

  return user == remote.UserName && Base64Encode(password) == remote.Password;
}

std::string ResponseHeader() { return "HTTP/1.1 200 OK\r\nServer: Quorlin Remote server\n\r\n"; }

Response HandleRequest(const std::string& text, const Connection& connection, RemoteContext& context) {
  const std::string path = RequestPath(text);
  const TRemoteSettings settings = context.settings.Current()->RemoteControl;
  if (settings.PhonePage && IsPhonePath(path)) return HandlePhoneRequest(text, path, connection, context, settings);
  Response response{ResponseHeader()};
  const bool command = path == "/check" || path.compare(0, 4, "/?c=") == 0;
  const ThisComputer here{connection.local, context.hostName(), settings.AllowedHosts};
  if (MayServeRequest(text, command, here)) response.text += Page(text, path, connection, context);
  return response;
}
