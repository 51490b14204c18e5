#include "remote/remote_ctrl.h"

#include "remote/b64.h"
#include "remote/pages.h"
#include "remote/request_origin.h"
#include "settings/proc.h"
#include "settings/settings.h"

namespace {

// The field names of the login form.
constexpr char kUserField[] = "QLUName";
// The ampersand, the second field's name and its equals sign, which the password follows.
constexpr std::size_t kPasswordSkip = 9;

// The track form "1&n=N" after "/?c=".
bool IsTrackForm(const std::string& rest) { return rest.size() >= 4 && rest.compare(0, 4, "1&n=") == 0; }

void RunCommand(Connection& s, const std::string& path, RemoteContext& context) {
  const std::string rest = path.substr(4);
  if (IsTrackForm(rest)) {
    context.player.PlayTrackNumber(TextToIntLoose(rest.substr(4)));
    SendPlaylistPage(s, context.player, context.port);
    SendRedirectPage(s);
    return;
  }
  int32_t number = TextToIntLoose(rest);
  if (number >= 1 && number <= 22) context.player.RunAction(number);
  SendRedirectPage(s);
}

}  // namespace

std::string RequestPath(const std::string& text) {
  std::size_t protocol = text.find(" HTTP/");
  std::size_t slash = text.find('/');
  if (protocol == std::string::npos || slash == std::string::npos || protocol <= slash) return std::string();
  return text.substr(slash, protocol - slash);
}

bool CheckLogin(const std::string& text) {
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

  SettingsSnapshot settings = CurrentSettings();
  return user == settings->RemoteControl.UserName && Base64Encode(password) == settings->RemoteControl.Password;
}

void SendResponseHeader(Connection& s) {
  s.SendText("HTTP/1.1 200 OK\r\n");
  s.SendText("Server: Quorlin Remote server\n");
  s.SendText("\r\n");
}

void SendRedirectPage(Connection& s) {
  s.SendText("<html><head></head><body>");
  s.SendText("<script language=\"JavaScript\">location.href=\"/\"</script>");
  s.SendText("</body></html>");
}

void HandleRequest(Connection& s, const std::string& text, RemoteContext& context) {
  const std::string path = RequestPath(text);
  SendResponseHeader(s);
  const bool command = path == "/check" || path.compare(0, 4, "/?c=") == 0;
  const ThisComputer here{s.LocalAddressText(), context.hostName(), CurrentSettings()->RemoteControl.AllowedHosts};
  if (!MayServeRequest(text, command, here)) {
    s.Close();
    return;
  }
  const std::string client = s.PeerAddressText();
  const uint32_t now = context.now();

  if (path == "/check") {
    // While an address is refused its attempts are not checked: they fail like a wrong password.
    bool valid = context.logins.MayTry(client, now) && CheckLogin(text);
    if (valid) {
      context.logins.LogIn(client, now, CurrentSettings()->RemoteControl.TimeOut);
      SendRedirectPage(s);
    } else {
      if (context.logins.MayTry(client, now)) context.logins.RecordFailure(client, now);
      SendLoginPage(s, true);
    }
    s.Close();
    return;
  }
  if (!context.logins.IsLoggedIn(client, now)) {
    SendLoginPage(s, false);
    s.Close();
    return;
  }
  if (path == "/")
    SendFramesetPage(s, context.hostName());
  else if (path == "/Navigation")
    SendStatusPage(s, context.player, context.port);
  else if (path == "/Info")
    SendPlaylistPage(s, context.player, context.port);
  else if (path.compare(0, 4, "/?c=") == 0)
    RunCommand(s, path, context);
  s.Close();
}
