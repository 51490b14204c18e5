// Assembles one HTTP request from the pieces a socket delivers: a browser may send a form's
// body in a later segment than its header, and one read is not one request.
#pragma once
#include <cstddef>
#include <string>

class HttpRequest {
 public:
  static constexpr std::size_t kMaxHeader = 8192;
  static constexpr std::size_t kMaxBody = 8192;

  // Adds received bytes. True once the request is ready to be handled: its header is complete
  // (an empty line ends it) and, when it names a Content-Length, that much body has arrived.
  // A request over the bounds is ready with what was read (Oversize()); so is one that holds a
  // zero byte, with the text before it. Bytes after a ready request are ignored.
  bool Add(const char* data, std::size_t size);
  // The client closed its sending side: what was received is the whole request, ready to be
  // handled as it is (a request cut short gets the answer its text deserves). False when
  // nothing at all arrived.
  bool EndOfInput();
  bool Ready() const { return ready_; }
  bool Oversize() const { return oversize_; }
  // The request to handle: the header and body read, never a zero byte.
  const std::string& Text() const { return text_; }

 private:
  void Finish(std::size_t length, bool oversize);
  void LookForHeaderEnd(std::size_t from);

  std::string text_;
  std::size_t headerEnd_ = 0;  // bytes of header including its empty line; 0 until found
  std::size_t bodyWanted_ = 0;
  bool bodyTooLong_ = false;
  bool ready_ = false;
  bool oversize_ = false;
};

// The value of the header's first Content-Length line (name in any case); 0 when there is none
// or it is not a plain decimal number. Saturates rather than overflowing.
std::size_t ContentLengthOf(const std::string& header);
