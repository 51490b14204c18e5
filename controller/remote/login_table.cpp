/*
 * Keeps one Entry per client address in a bounded vector, searched linearly. Whether an entry is
 * logged in, locked or still counting failures is worked out at each call from its start times and
 * spans, so nothing expires by itself. Sweep drops the entries that hold none of these. Touch
 * finds or makes an entry, asking Replaceable for one to displace when the table is full; LogIn
 * and RecordFailure build on it.
 */
#include "remote/login_table.h"

#include <algorithm>

namespace {
// Unsigned subtraction survives the tick wrap: since 0xFFFFFFFE and now 5 give 7. A span of 0 is
// never within.
bool Within(uint32_t now, uint32_t since, uint32_t span) { return now - since < span; }
}  // namespace

LoginTable::Entry* LoginTable::Find(const std::string& address) {
  for (Entry& e : entries_)
    if (e.address == address) return &e;
  return nullptr;
}

const LoginTable::Entry* LoginTable::Find(const std::string& address) const {
  for (const Entry& e : entries_)
    if (e.address == address) return &e;
  return nullptr;
}

bool LoginTable::LoggedIn(const Entry& e, uint32_t now) { return Within(now, e.loginSince, e.loginFor); }

bool LoginTable::Locked(const Entry& e, uint32_t now) { return Within(now, e.lockSince, e.lockFor); }

bool LoginTable::Live(const Entry& e, uint32_t now) {
  return LoggedIn(e, now) || Locked(e, now) || (e.failures > 0 && Within(now, e.lastFailure, kForgetFailuresMs));
}

std::vector<LoginTable::Entry>::const_iterator LoginTable::Replaceable(uint32_t now, Newcomer who) const {
  // Lower ranks go first: nothing held, then failures only, then (for a login) a login.
  auto rank = [now, who](const Entry& e) {
    if (Locked(e, now)) return 3;
    if (LoggedIn(e, now)) return who == Newcomer::Login ? 2 : 3;
    return Live(e, now) ? 1 : 0;
  };
  auto best = entries_.end();
  int bestRank = 3;
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    int r = rank(*it);
    // Among equal ranks below 3, the entry unused longest wins. Rank 3 is never chosen, and best
    // is read only after a lower rank has set it.
    if (r < bestRank || (r == bestRank && r < 3 && now - it->lastUse > now - best->lastUse)) {
      best = it;
      bestRank = r;
    }
  }
  return best;
}

LoginTable::Entry* LoginTable::Touch(const std::string& address, uint32_t now, Newcomer who) {
  if (Entry* e = Find(address)) {
    e->lastUse = now;
    return e;
  }
  if (entries_.size() >= kMaxEntries) {
    auto place = Replaceable(now, who);
    if (place == entries_.end()) return nullptr;
    // Erasing and appending move entries, so an Entry pointer holds only until the next Touch or
    // Sweep.
    entries_.erase(place);
  }
  Entry fresh;
  fresh.address = address;
  fresh.lastUse = now;
  entries_.push_back(fresh);
  return &entries_.back();
}

void LoginTable::LogIn(const std::string& address, uint32_t now, int32_t minutes) {
  Entry* e = Touch(address, now, Newcomer::Login);
  if (!e) return;
  // 30 minutes give 1800000 ms; a very long login is capped at kMaxLoginMs.
  uint64_t ms = minutes > 0 ? static_cast<uint64_t>(minutes) * 60000u : 0;
  e->loginSince = now;
  e->loginFor = static_cast<uint32_t>(std::min<uint64_t>(ms, kMaxLoginMs));
  // A good login clears the failure count and any running lock.
  e->failures = 0;
  e->lockFor = 0;
}

bool LoginTable::IsLoggedIn(const std::string& address, uint32_t now) {
  Entry* e = Find(address);
  if (!e || !LoggedIn(*e, now)) return false;
  e->lastUse = now;
  return true;
}

bool LoginTable::MayTry(const std::string& address, uint32_t now) const {
  if (const Entry* e = Find(address)) return !Locked(*e, now);
  return entries_.size() < kMaxEntries || Replaceable(now, Newcomer::Failure) != entries_.end();
}

void LoginTable::RecordFailure(const std::string& address, uint32_t now) {
  Entry* e = Touch(address, now, Newcomer::Failure);
  if (!e) return;  // MayTry refused this address: there was no place to count it
  // Failures older than kForgetFailuresMs no longer count, so counting starts again from one.
  if (e->failures > 0 && !Within(now, e->lastFailure, kForgetFailuresMs)) e->failures = 0;
  ++e->failures;
  e->lastFailure = now;
  if (e->failures >= kFailuresToLock) {
    uint32_t lock = kFirstLockMs;
    // The fifth failure locks for 2000 ms and the sixth for 4000, up to 64000 from the tenth on.
    for (int i = kFailuresToLock; i < e->failures && lock < kMaxLockMs; ++i) lock *= 2;
    e->lockSince = now;
    e->lockFor = std::min(lock, kMaxLockMs);
  }
}

void LoginTable::Sweep(uint32_t now) {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [now](const Entry& e) { return !Live(e, now); }),
                 entries_.end());
}
