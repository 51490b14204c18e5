/*
 * Collects a request's bytes until the header and the body it announces are complete, never
 * holding more than kMaxHeader plus kMaxBody bytes. Add appends and looks for the header's empty
 * line only until it is found. Then it reads Content-Length once through ContentLengthOf and waits
 * for that much body. Finish fixes the final length and flags, after which Add ignores further
 * bytes. EndOfInput hands over a partial request when the client stops sending.
 */
#include "remote/http_request.h"

#include <cstring>

namespace {

bool StartsWithNoCase(const std::string& text, std::size_t at, const char* word) {
  std::size_t n = std::strlen(word);
  if (text.size() - at < n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    char c = text[at + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != word[i]) return false;
  }
  return true;
}

}  // namespace

std::size_t ContentLengthOf(const std::string& header) {
  std::size_t line = header.find('\n');
  while (line != std::string::npos) {
    std::size_t at = line + 1;
    if (StartsWithNoCase(header, at, "content-length:")) {
      std::size_t i = at + std::strlen("content-length:");
      while (i < header.size() && (header[i] == ' ' || header[i] == '\t')) ++i;
      std::size_t value = 0, digits = 0;
      for (; i < header.size() && header[i] >= '0' && header[i] <= '9'; ++i, ++digits)
        if (value < HttpRequest::kMaxBody * 16) value = value * 10 + static_cast<std::size_t>(header[i] - '0');
      while (i < header.size() && (header[i] == ' ' || header[i] == '\t')) ++i;
      bool lineEnds = i == header.size() || header[i] == '\r' || header[i] == '\n';
      // "Content-Length: 12 \r" gives 12; "12abc" or an empty value gives 0.
      return digits > 0 && lineEnds ? value : 0;
    }
    line = header.find('\n', at);
  }
  return 0;
}

void HttpRequest::Finish(std::size_t length, bool oversize) {
  text_.resize(length);
  ready_ = true;
  oversize_ = oversize;
}

void HttpRequest::LookForHeaderEnd(std::size_t from) {
  // An empty line ends the header: a line feed after a line feed, with or without a carriage
  // return between (CR LF CR LF from browsers, LF LF or LF CR LF from hand-typed requests).
  for (std::size_t i = from; i < text_.size(); ++i) {
    if (text_[i] != '\n') continue;
    bool afterLf = i >= 1 && text_[i - 1] == '\n';
    bool afterLfCr = i >= 2 && text_[i - 1] == '\r' && text_[i - 2] == '\n';
    if (afterLf || afterLfCr) {
      headerEnd_ = i + 1;
      std::size_t length = ContentLengthOf(text_.substr(0, headerEnd_));
      bodyTooLong_ = length > kMaxBody;
      // A 100-byte header naming 20000 ends the request at 8292 bytes, marked oversize.
      bodyWanted_ = bodyTooLong_ ? kMaxBody : length;
      return;
    }
  }
}

bool HttpRequest::Add(const char* data, std::size_t size) {
  if (ready_) return true;
  std::size_t before = text_.size();
  // Never hold more than the bounds allow, whatever a read delivers.
  std::size_t room = kMaxHeader + kMaxBody - before;
  text_.append(data, size < room ? size : room);

  const void* zero = std::memchr(text_.data() + before, '\0', text_.size() - before);
  if (zero) {
    Finish(static_cast<std::size_t>(static_cast<const char*>(zero) - text_.data()), false);
    return true;
  }
  if (headerEnd_ == 0) {
    // Starting a few bytes before the new data finds an empty line that is split across two reads.
    LookForHeaderEnd(before >= 3 ? before - 3 : 0);
    // A header still incomplete once kMaxHeader bytes are held is cut there and marked oversize.
    if (headerEnd_ == 0 || headerEnd_ > kMaxHeader) {
      if (text_.size() >= kMaxHeader) Finish(kMaxHeader, true);
      return ready_;
    }
  }
  if (text_.size() >= headerEnd_ + bodyWanted_) Finish(headerEnd_ + bodyWanted_, bodyTooLong_);
  return ready_;
}

bool HttpRequest::EndOfInput() {
  if (!ready_ && !text_.empty()) Finish(text_.size(), false);
  return ready_;
}
