// The sessions of the phone page and the JSON API: each one a random token that the browser
// keeps in a cookie. A session lasts TimeOut minutes from its last use (the value read at that
// use). Times are tick counts in ms, compared as differences, as in the login table; the server
// sweeps every second, so no session outlives a wrap of the count.
//
// The table is bounded: a new session beyond the cap takes the place of the least recently
// used one. Tokens are compared in constant time, against every session, so neither the time
// of a look-up nor its order tells an attacker how much of a guess was right.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class SessionTable {
 public:
  static constexpr std::size_t kMaxSessions = 32;
  static constexpr std::size_t kTokenBytes = 16;  // 128 bits
  static constexpr uint32_t kMaxSessionMs = 0x7FFFFFFF;
  // The cookie that carries the token.
  static constexpr char kCookieName[] = "QLSession";

  // Fills the bytes with random ones; false when it could not.
  using RandomSource = std::function<bool(unsigned char* bytes, std::size_t count)>;

  explicit SessionTable(RandomSource random) : random_(std::move(random)) {}

  // A new session for `minutes` (0 or less ends it at once): its token, as 32 lower-case hex
  // digits; empty when the random source failed.
  std::string Open(uint32_t now, int32_t minutes);
  // True when `token` names a live session; it then lasts `minutes` from now.
  bool Use(std::string_view token, uint32_t now, int32_t minutes);
  // Ends the session of `token`, if any.
  void Close(std::string_view token);
  // Drops the sessions that ended.
  void Sweep(uint32_t now);
  std::size_t Size() const { return sessions_.size(); }

 private:
  struct Session {
    std::string token;
    uint32_t since = 0, span = 0;  // live while now - since < span
  };
  // The index of the session of `token`, or sessions_.size(); looks at every session alike.
  std::size_t Find(std::string_view token) const;

  RandomSource random_;
  std::vector<Session> sessions_;
};

// True when the two texts are equal, in a time that depends on their lengths only.
bool SameTokenText(std::string_view a, std::string_view b);
// The value of the session cookie in the request's Cookie lines; empty when there is none.
std::string SessionCookieOf(std::string_view request);
