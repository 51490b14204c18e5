/*
 * Builds the exact bytes of the remote's requests and expected answers, so tests can send raw
 * requests and compare responses byte for byte.
 */
#include "support/remote_requests.h"

#include "base/base64.h"
#include "remote_page_texts.h"

namespace wt {

const std::string kRemoteHeader = "HTTP/1.1 200 OK\r\nServer: Quorlin Remote server\n\r\n";
const std::string kRemoteRedirect =
    "<html><head></head><body><script language=\"JavaScript\">top.location.href=\"/\"</script></body></html>";

std::string RemoteSettings(int port, const std::string& password) {
  return "[RemoteControl]\r\nEnabled=True\r\nListenPort=" + std::to_string(port) +
         "\r\nUserName=QLUser\r\nPassword=" + Base64Encode(password) + "\r\nTimeOut=5\r\n";
}

std::string GetRequest(const std::string& path) { return "GET " + path + " HTTP/1.1\r\nHost: localhost\r\n\r\n"; }

// The password goes in as given, without URL encoding; "secret" gives a 29-byte body.
std::string LoginBody(const std::string& password) { return "QLUName=QLUser&QLPPass=" + password; }

std::string LoginHeader(std::size_t bodySize) {
  return "POST /check HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
         std::to_string(bodySize) + "\r\n\r\n";
}

std::string LoginRequest(const std::string& password) {
  const std::string body = LoginBody(password);
  // Content-Length is taken from the very body that follows, so the two always agree.
  return LoginHeader(body.size()) + body;
}

std::string LoginPageResponse(bool failed) {
  return kRemoteHeader + (failed ? remote_texts::kFailedLoginPage : remote_texts::kLoginPage);
}

}  // namespace wt
