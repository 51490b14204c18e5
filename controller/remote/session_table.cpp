/*
 * Holds sessions as random hex tokens, each with the tick of its last use and a span. Open draws a
 * token and makes room within the cap. Use checks and renews a session, while Close and Sweep drop
 * them. SessionCookieOf takes the token from a request's Cookie lines.
 */
#include "remote/session_table.h"

#include <algorithm>

#include "base/text.h"
#include "remote/http_headers.h"

namespace {

// Unsigned subtraction survives a wrap of the count: now 5 and since 0xFFFFFFFB give 10.
bool Within(uint32_t now, uint32_t since, uint32_t span) { return now - since < span; }

uint32_t SpanOf(int32_t minutes) {
  // With 0 minutes or fewer the span is 0, and Within is false at once. 10 minutes give 600000 ms,
  // and larger values are capped at kMaxSessionMs.
  uint64_t ms = minutes > 0 ? static_cast<uint64_t>(minutes) * 60000u : 0;
  return static_cast<uint32_t>(std::min<uint64_t>(ms, SessionTable::kMaxSessionMs));
}

}  // namespace

bool SameTokenText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char differ = 0;
  // Differences are ORed over every byte with no early exit.
  for (std::size_t i = 0; i < a.size(); ++i)
    differ = static_cast<unsigned char>(differ | (static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b[i])));
  return differ == 0;
}

std::size_t SessionTable::Find(std::string_view token) const {
  // The loop does not stop at a match, so every session is compared. Of two equal tokens, the
  // later one is found.
  std::size_t found = sessions_.size();
  for (std::size_t i = 0; i < sessions_.size(); ++i)
    if (SameTokenText(sessions_[i].token, token)) found = i;
  return found;
}

std::string SessionTable::Open(uint32_t now, int32_t minutes) {
  unsigned char bytes[kTokenBytes];
  // An empty source function yields no token rather than a call.
  if (!random_ || !random_(bytes, sizeof bytes)) return std::string();
  static const char kHex[] = "0123456789abcdef";
  std::string token;
  for (unsigned char b : bytes) {
    token += kHex[b >> 4];
    token += kHex[b & 0xF];
  }
  // Ended sessions are dropped first, so a live session is evicted only when the table is full of
  // live ones.
  Sweep(now);
  if (sessions_.size() >= kMaxSessions) {
    // The least recently used gives way: the one whose last use lies furthest back.
    auto oldest = std::max_element(sessions_.begin(), sessions_.end(), [now](const Session& a, const Session& b) {
      return now - a.since < now - b.since;
    });
    sessions_.erase(oldest);
  }
  sessions_.push_back({token, now, SpanOf(minutes)});
  return token;
}

bool SessionTable::Use(std::string_view token, uint32_t now, int32_t minutes) {
  if (token.size() != 2 * kTokenBytes) return false;
  std::size_t i = Find(token);
  if (i == sessions_.size() || !Within(now, sessions_[i].since, sessions_[i].span)) return false;
  // Using a session renews it, with the span taken from the minutes now in force.
  sessions_[i].since = now;
  sessions_[i].span = SpanOf(minutes);
  return true;
}

void SessionTable::Close(std::string_view token) {
  std::size_t i = Find(token);
  if (i < sessions_.size()) sessions_.erase(sessions_.begin() + static_cast<std::ptrdiff_t>(i));
}

void SessionTable::Sweep(uint32_t now) {
  sessions_.erase(std::remove_if(sessions_.begin(), sessions_.end(),
                                 [now](const Session& s) { return !Within(now, s.since, s.span); }),
                  sessions_.end());
}

std::string SessionCookieOf(std::string_view request) {
  const std::string_view name = SessionTable::kCookieName;
  for (const HeaderLine& header : HeaderLines(request)) {
    if (!HeaderNameIs(header.name, "cookie")) continue;
    std::string_view rest = header.value;
    while (!rest.empty()) {
      std::size_t semicolon = rest.find(';');
      std::string_view pair = TrimBlanks(rest.substr(0, semicolon));
      // The name must be followed directly by '=', so "QLSessionX=1" does not match. The first
      // match across all Cookie lines is returned.
      if (pair.size() > name.size() && pair.compare(0, name.size(), name) == 0 && pair[name.size()] == '=')
        return std::string(TrimBlanks(pair.substr(name.size() + 1)));
      rest = semicolon == std::string_view::npos ? std::string_view() : rest.substr(semicolon + 1);
    }
  }
  return std::string();
}
