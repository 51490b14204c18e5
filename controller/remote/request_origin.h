// Whether a request may be served, judged by where it says it comes from and where it goes.
// The commands are plain GETs behind a per-address login, so a page on another site that the
// logged-in browser shows could otherwise run them, and a name rebound to this computer could
// read the pages.
#pragma once
#include <string>

// The names by which a browser reaches this computer.
struct ThisComputer {
  std::string localAddress;  // the dotted address the connection came in on; may be empty
  std::string hostName;      // the computer's name; may be empty
  std::string allowedHosts;  // further names from the settings, comma-separated
};

// True when `host` (a Host header's value, perhaps with ":port") names this computer: the local
// address, a loopback address 127.x.x.x, "localhost", the computer's name alone or followed by
// a domain, or one of the allowed names. Letter case does not count.
bool NamesThisComputer(const std::string& host, const ThisComputer& here);

// `text`: the request as received. A request whose Host names another computer is refused; one
// without Host is judged without it. A command (`command`: it changes something) is refused,
// besides, when its Sec-Fetch-Site is "cross-site" or its Origin or Referer names a computer
// other than this one; an Origin or Referer naming this computer, by any of its names, admits
// it even when the browser calls it cross-site (the pages link to the address while the user
// may have typed the name).
bool MayServeRequest(const std::string& text, bool command, const ThisComputer& here);
