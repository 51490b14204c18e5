// Whole HTTP responses with a proper status line, for the JSON API and the phone page. (The
// specified pages keep their own fixed header: ResponseHeader in remote_ctrl.h.)
#pragma once
#include <string>
#include <string_view>

// The status line, `headers` (each line ending in CR LF), Content-Type, Content-Length,
// "Connection: close" (the server answers one request per connection), no caching, and the body.
std::string HttpResponse(int status, std::string_view contentType, std::string_view body,
                         std::string_view headers = {});
// An API answer: `body` is JSON.
std::string JsonResponse(int status, std::string_view body, std::string_view headers = {});
// An API error: {"error": code, "message": message}.
std::string JsonError(int status, std::string_view code, std::string_view message, std::string_view headers = {});
