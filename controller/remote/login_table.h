// Who may use the web remote: logins kept per client address, and failed attempts counted per
// address so that a password cannot be guessed at network speed. Times are tick counts in ms
// (they wrap after 49 days: every comparison is a difference, no span exceeds 2^31 ms, and the
// server sweeps every second, so no entry outlives a wrap).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class LoginTable {
 public:
  static constexpr std::size_t kMaxEntries = 256;
  static constexpr int kFreeFailures = 5;              // failures before attempts are refused
  static constexpr uint32_t kFirstLockMs = 2000;       // refusal after the first failure beyond them
  static constexpr uint32_t kMaxLockMs = 64000;        // doubling up to this
  static constexpr uint32_t kForgetFailuresMs = 600000;  // failures this old no longer count
  static constexpr uint32_t kMaxLoginMs = 0x7FFFFFFF;  // longer logins are cut to this

  // A successful login from `address` for `minutes` (read at that login); 0 or less ends it at once.
  void LogIn(const std::string& address, uint32_t now, int32_t minutes);
  bool IsLoggedIn(const std::string& address, uint32_t now) const;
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
  const Entry* Find(const std::string& address) const;
  Entry& Touch(const std::string& address, uint32_t now);
  static bool Live(const Entry& e, uint32_t now);

  std::vector<Entry> entries_;
};
