// What the request handling knows of the connection a request came on: its two ends.
#pragma once
#include <string>

struct Connection {
  std::string local;  // dotted IPv4 address by which the client reached this machine; empty when unknown
  std::string peer;   // dotted IPv4 address of the client; empty when unknown
};
