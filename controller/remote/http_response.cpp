/*
 * Builds complete HTTP/1.1 responses as strings. JsonError formats an error object with JsonWriter
 * and passes it to JsonResponse, which fixes the JSON content type and calls HttpResponse.
 */
#include "remote/http_response.h"

#include "remote/json_writer.h"

namespace {

const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 409: return "Conflict";
    case 429: return "Too Many Requests";
    case 503: return "Service Unavailable";
    // A status not listed keeps its number but gets this phrase, so 418 goes out as "418 Internal
    // Server Error".
    default: return "Internal Server Error";
  }
}

}  // namespace

std::string HttpResponse(int status, std::string_view contentType, std::string_view body, std::string_view headers) {
  std::string out = "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) + "\r\n";
  out += "Server: Quorlin Remote server\r\n";
  // The caller's headers come after the Server line and before the fixed ones below, each already
  // ending in CR LF.
  out += headers;
  out += "Content-Type: ";
  out += contentType;
  // The length counts the body's bytes, not its characters.
  out += "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
  out += "Cache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\nConnection: close\r\n\r\n";
  out += body;
  return out;
}

std::string JsonResponse(int status, std::string_view body, std::string_view headers) {
  return HttpResponse(status, "application/json; charset=utf-8", body, headers);
}

std::string JsonError(int status, std::string_view code, std::string_view message, std::string_view headers) {
  JsonWriter json;
  json.BeginObject().Key("error").String(code).Key("message").String(message).EndObject();
  return JsonResponse(status, json.Text(), headers);
}
