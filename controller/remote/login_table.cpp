#include "remote/login_table.h"

#include <algorithm>

namespace {
bool Within(uint32_t now, uint32_t since, uint32_t span) { return now - since < span; }
}  // namespace

const LoginTable::Entry* LoginTable::Find(const std::string& address) const {
  for (const Entry& e : entries_)
    if (e.address == address) return &e;
  return nullptr;
}

LoginTable::Entry& LoginTable::Touch(const std::string& address, uint32_t now) {
  for (Entry& e : entries_)
    if (e.address == address) {
      e.lastUse = now;
      return e;
    }
  if (entries_.size() >= kMaxEntries) {
    // The table stays bounded however many addresses turn up: the least recently used goes.
    auto oldest = std::max_element(entries_.begin(), entries_.end(), [now](const Entry& a, const Entry& b) {
      return now - a.lastUse < now - b.lastUse;
    });
    entries_.erase(oldest);
  }
  Entry fresh;
  fresh.address = address;
  fresh.lastUse = now;
  entries_.push_back(fresh);
  return entries_.back();
}

void LoginTable::LogIn(const std::string& address, uint32_t now, int32_t minutes) {
  Entry& e = Touch(address, now);
  uint64_t ms = minutes > 0 ? static_cast<uint64_t>(minutes) * 60000u : 0;
  e.loginSince = now;
  e.loginFor = static_cast<uint32_t>(std::min<uint64_t>(ms, kMaxLoginMs));
  e.failures = 0;
  e.lockFor = 0;
}

bool LoginTable::IsLoggedIn(const std::string& address, uint32_t now) const {
  const Entry* e = Find(address);
  return e && Within(now, e->loginSince, e->loginFor);
}

bool LoginTable::MayTry(const std::string& address, uint32_t now) const {
  const Entry* e = Find(address);
  return !e || !Within(now, e->lockSince, e->lockFor);
}

void LoginTable::RecordFailure(const std::string& address, uint32_t now) {
  Entry& e = Touch(address, now);
  if (e.failures > 0 && !Within(now, e.lastFailure, kForgetFailuresMs)) e.failures = 0;
  ++e.failures;
  e.lastFailure = now;
  int beyond = e.failures - kFreeFailures;
  if (beyond > 0) {
    uint32_t lock = kFirstLockMs;
    for (int i = 1; i < beyond && lock < kMaxLockMs; ++i) lock *= 2;
    e.lockSince = now;
    e.lockFor = std::min(lock, kMaxLockMs);
  }
}

bool LoginTable::Live(const Entry& e, uint32_t now) {
  return Within(now, e.loginSince, e.loginFor) || Within(now, e.lockSince, e.lockFor) ||
         (e.failures > 0 && Within(now, e.lastFailure, kForgetFailuresMs));
}

void LoginTable::Sweep(uint32_t now) {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [now](const Entry& e) { return !Live(e, now); }),
                 entries_.end());
}
