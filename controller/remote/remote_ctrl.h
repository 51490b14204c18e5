// Request routing and login of the web remote: one whole request at a time, on its own
// connection. The specified pages' responses are status 200 and end when the connection
// closes; the phone page and the API (remote_api.h) answer with a full header.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "remote/ansi_text.h"
#include "remote/connection.h"
#include "remote/login_table.h"
#include "remote/player_view.h"
#include "remote/session_table.h"
#include "settings/settings.h"

// What the handling needs besides the request and its connection.
struct RemoteContext {
  PlayerView& player;
  const SettingsStore& settings;  // the user, password, time-out, allowed hosts and PhonePage in force
  LoginTable& logins;             // the specified pages' logins, per address
  SessionTable& sessions;         // the phone page's and the API's sessions
  std::function<uint32_t()> now;             // tick count in ms
  std::function<std::string()> hostName;     // this machine's name: the frameset's title, and the
                                             // Host a browser may name (request_origin.h)
  std::string port;                          // the port listened on, for the pages' links
  const std::vector<RemoteCommand>& commands;  // the status page's links, in order
  AnsiToUtf8 toUtf8;                           // the player's texts as the API gives them
};

// What goes back to the client, all of it: the header and the page.
struct Response {
  std::string text;
};

// The text from the first "/" up to the first " HTTP/", query included; empty when there is
// no " HTTP/" after a "/".
std::string RequestPath(const std::string& text);
// True when the form fields hold the user name and the password of `remote`.
bool CheckLogin(const std::string& text, const TRemoteSettings& remote);

// The status line and headers every response starts with.
std::string ResponseHeader();
// Answers one request. A request for a page that MayServeRequest refuses gets the header alone,
// and nothing runs. With PhonePage on, "/m" and "/api/" go to the phone page and the API; off,
// they are paths like any other this server does not know.
Response HandleRequest(const std::string& text, const Connection& connection, RemoteContext& context);
