// The connection seam: what the request handling needs from the socket layer for one request.
// The Windows server implements it over a socket; tests record what is sent.
#pragma once
#include <string>
#include <string_view>

class Connection {
 public:
  virtual ~Connection() = default;
  // Queues the text for the client; the response goes out whole, in order, before the close.
  virtual bool SendText(std::string_view text) = 0;
  // Ends the response: the connection closes once everything queued has been sent.
  virtual void Close() = 0;
  // Dotted IPv4 address by which the client reached this machine; empty when unknown.
  virtual std::string LocalAddressText() = 0;
  // Dotted IPv4 address of the client; empty when unknown.
  virtual std::string PeerAddressText() = 0;
};
