/*
 * Decides whether a request may be served by comparing the host names it carries with the names of
 * this computer. HostPart reduces each value to a lower-case name without port or final dot, and
 * UrlHost first cuts the authority out of an absolute address. NamesThisComputer then tries
 * loopback, the local address, the computer's name and the allowed list in turn. MayServeRequest
 * walks the header lines once and refuses at the first one that fails.
 */
#include "remote/request_origin.h"

#include <cstddef>
#include <string_view>

#include "remote/http_headers.h"

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// "name", "name:port", "[v6]:port", "name." -> the name in lower case, without port or final dot.
std::string HostPart(std::string_view value) {
  value = Trim(value);
  // A bracketed IPv6 literal has colons inside it, so it is cut after the ']' instead: "[::1]:80"
  // gives "[::1]".
  std::size_t end = value.empty() || value.front() != '[' ? value.find(':') : value.find(']');
  if (end != std::string_view::npos && value.front() == '[') ++end;
  value = value.substr(0, end);
  if (!value.empty() && value.back() == '.') value.remove_suffix(1);
  return Lower(value);
}

// The host of an absolute address as Origin and Referer carry it; empty when there is none.
std::string UrlHost(std::string_view url) {
  url = Trim(url);
  std::size_t scheme = url.find("://");
  if (scheme == std::string_view::npos) return std::string();
  std::string_view authority = url.substr(scheme + 3);
  authority = authority.substr(0, authority.find_first_of("/?#"));
  std::size_t at = authority.rfind('@');
  if (at != std::string_view::npos) authority.remove_prefix(at + 1);
  return HostPart(authority);
}

bool IsLoopbackAddress(std::string_view host) {
  int parts = 0;
  std::size_t at = 0;
  unsigned first = 0;
  while (parts < 4) {
    std::size_t digits = 0;
    unsigned value = 0;
    // Each part takes at most three digits, so "1270.0.0.1" stops after "127", finds '0' where a
    // dot must be, and fails.
    while (at < host.size() && host[at] >= '0' && host[at] <= '9' && digits < 3) {
      value = value * 10 + static_cast<unsigned>(host[at] - '0');
      ++at;
      ++digits;
    }
    if (digits == 0 || value > 255) return false;
    if (parts == 0) first = value;
    ++parts;
    if (parts < 4) {
      if (at >= host.size() || host[at] != '.') return false;
      ++at;
    }
  }
  return at == host.size() && first == 127;
}

}  // namespace

bool NamesThisComputer(const std::string& host, const ThisComputer& here) {
  const std::string h = HostPart(host);
  if (h.empty()) return false;
  if (h == "localhost" || IsLoopbackAddress(h)) return true;
  if (!here.localAddress.empty() && h == HostPart(here.localAddress)) return true;
  const std::string name = HostPart(here.hostName);
  // The name must be followed by the end or a dot, so the name "pc" admits "pc.lan" but not "pcx".
  if (!name.empty() && h.compare(0, name.size(), name) == 0 && (h.size() == name.size() || h[name.size()] == '.'))
    return true;
  std::string_view list = here.allowedHosts;
  while (!list.empty()) {
    std::size_t comma = list.find(',');
    const std::string allowed = HostPart(list.substr(0, comma));
    // Empty entries, as in "a,,b", reduce to an empty name and match nothing.
    if (!allowed.empty() && allowed == h) return true;
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
  }
  return false;
}

bool MayServeRequest(const std::string& text, bool command, const ThisComputer& here) {
  int hosts = 0;
  // A non-command never sets `named` or `crossSite`, so only its Host lines decide.
  bool named = false;  // an Origin or Referer came, and each named this computer
  bool crossSite = false;
  for (const HeaderLine& header : HeaderLines(text)) {
    if (HeaderNameIs(header.name, "host")) {
      // Two Host lines leave open which one a proxy on the way believed.
      if (++hosts > 1 || !NamesThisComputer(std::string(header.value), here)) return false;
    } else if (command && (HeaderNameIs(header.name, "origin") || HeaderNameIs(header.name, "referer"))) {
      // "Origin: null", and an address without a host, name no computer.
      if (!NamesThisComputer(UrlHost(header.value), here)) return false;
      named = true;
    } else if (command && HeaderNameIs(header.name, "sec-fetch-site")) {
      // The flag only accumulates, so one cross-site line among several still counts.
      crossSite = crossSite || Lower(header.value) == "cross-site";
    }
  }
  // A cross-site request passes only when at least one Origin or Referer came. Any one that named
  // another computer has already refused it.
  return !crossSite || named;
}
