// Who may use the web remote: logins kept per client address, and failed attempts counted per
// address so that a password cannot be guessed at network speed. Times are tick counts in ms
// (they wrap after 49 days: every comparison is a difference, no span exceeds 2^31 ms, and the
// server sweeps every second, so no entry outlives a wrap).
//
// The table is bounded. When it is full, a newcomer takes the place of an entry that holds
// nothing, else of the least recently used one that holds only failures; a login may also take
// the place of the least recently used login. A running lock-out is never given up, and
// failures never push out a login. A newcomer that finds no place may not try at all: its
// failures could not be counted.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class LoginTable {
 public:
  static constexpr std::size_t kMaxEntries = 256;
  static constexpr int kFailuresToLock = 5;            // this many failures lock the address
  static constexpr uint32_t kFirstLockMs = 2000;       // the first lock, doubled by each further failure
  static constexpr uint32_t kMaxLockMs = 64000;        // doubling up to this
  static constexpr uint32_t kForgetFailuresMs = 600000;  // failures this old no longer count
  static constexpr uint32_t kMaxLoginMs = 0x7FFFFFFF;  // longer logins are cut to this

  // A successful login from `address` for `minutes` (read at that login); 0 or less ends it at once.
  void LogIn(const std::string& address, uint32_t now, int32_t minutes);
  // A login that is used counts as recently used, so the table keeps it longest.
  bool IsLoggedIn(const std::string& address, uint32_t now);
  // False while the address's attempts are refused: its login is then not checked at all.
  bool MayTry(const std::string& address, uint32_t now) const;
  void RecordFailure(const std::string& address, uint32_t now);
  // Drops entries that no longer hold a login or count failures.
  void Sweep(uint32_t now);
  std::size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    std::string address;
    uint32_t lastUse = 0;
    uint32_t loginSince = 0, loginFor = 0;  // logged in while now - since < for
    int failures = 0;
    uint32_t lastFailure = 0;
    uint32_t lockSince = 0, lockFor = 0;
  };
  enum class Newcomer { Failure, Login };

  Entry* Find(const std::string& address);
  const Entry* Find(const std::string& address) const;
  // The entry of `address`, made when missing; null when the table has no place it may take.
  Entry* Touch(const std::string& address, uint32_t now, Newcomer who);
  // The entry a newcomer may replace in a full table; entries_.end() when there is none.
  std::vector<Entry>::const_iterator Replaceable(uint32_t now, Newcomer who) const;
  static bool Live(const Entry& e, uint32_t now);
  static bool LoggedIn(const Entry& e, uint32_t now);
  static bool Locked(const Entry& e, uint32_t now);

  std::vector<Entry> entries_;
};
