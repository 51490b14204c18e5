// The web remote's texts as the tests' browsers send them and the server answers them.
#pragma once
#include <cstddef>
#include <string>

namespace wt {

// The header of every page the server sends, and the page after a good login.
extern const std::string kRemoteHeader;
extern const std::string kRemoteRedirect;

// The settings file's section that turns the remote on at `port` for user "QLUser" with
// `password` (stored as the program stores it, base64).
std::string RemoteSettings(int port, const std::string& password);

std::string GetRequest(const std::string& path);
// The login form's fields for user "QLUser"; the POST header for a body of `bodySize` bytes;
// and the two together.
std::string LoginBody(const std::string& password);
std::string LoginHeader(std::size_t bodySize);
std::string LoginRequest(const std::string& password);
// The login form as the server sends it, with the failure note when `failed`.
std::string LoginPageResponse(bool failed);

}  // namespace wt
