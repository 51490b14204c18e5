// Logins per client address on a fake clock: expiry, the cap, and the slowing of guesses.
#include <gtest/gtest.h>

#include <string>

#include "remote/login_table.h"

namespace {

// Drives LoginTable directly on a uint32_t millisecond tick count, with timeouts given in minutes;
// kMinute converts between the two. One capped table holds both address logins and failed-login
// counts. IsLoggedIn and MayTry ask, LogIn and RecordFailure write, and Sweep drops what has
// ended. The tests check how entries push each other out when the cap is reached. Each test builds
// its own table, so no state passes between them.
constexpr uint32_t kMinute = 60000;

TEST(LoginTableTest, ALoginHoldsForItsAddressAndItsTimeOnly) {
  LoginTable table;
  // A 5-minute login at 1000 holds through 300999 and is gone at exactly 301000.
  table.LogIn("10.0.0.2", 1000, 5);
  EXPECT_TRUE(table.IsLoggedIn("10.0.0.2", 1000));
  EXPECT_TRUE(table.IsLoggedIn("10.0.0.2", 1000 + 5 * kMinute - 1));
  EXPECT_FALSE(table.IsLoggedIn("10.0.0.2", 1000 + 5 * kMinute));
  EXPECT_FALSE(table.IsLoggedIn("10.0.0.3", 1000));
  // An empty address matches nothing.
  EXPECT_FALSE(table.IsLoggedIn("", 1000));
}

TEST(LoginTableTest, ANewLoginRestartsTheTimeWithTheValueReadThen) {
  LoginTable table;
  // The second login replaces the first, and its 2-minute timeout counts from 50000.
  table.LogIn("a", 0, 1);
  table.LogIn("a", 50000, 2);
  EXPECT_TRUE(table.IsLoggedIn("a", 50000 + 2 * kMinute - 1));
  EXPECT_FALSE(table.IsLoggedIn("a", 50000 + 2 * kMinute));
}

TEST(LoginTableTest, TimeOutZeroOrLessEndsTheLoginAtOnce) {
  LoginTable table;
  // Even INT32_MIN minutes ends the login at once rather than turning into a long one.
  for (int32_t minutes : {0, -1, INT32_MIN}) {
    table.LogIn("a", 7, minutes);
    EXPECT_FALSE(table.IsLoggedIn("a", 7)) << minutes;
  }
}

TEST(LoginTableTest, LongTimeOutsAreCutAndSurviveTheTickCountWrapping) {
  LoginTable table;
  const uint32_t start = 0xFFFFF000u;  // the tick count wraps during the login
  // INT32_MAX minutes is cut to kMaxLoginMs. start + 10000 already wraps past zero, and the login
  // still holds until the cut length has passed.
  table.LogIn("a", start, INT32_MAX);
  EXPECT_TRUE(table.IsLoggedIn("a", start + 10000));
  EXPECT_TRUE(table.IsLoggedIn("a", start + LoginTable::kMaxLoginMs - 1));
  EXPECT_FALSE(table.IsLoggedIn("a", start + LoginTable::kMaxLoginMs));
}

TEST(LoginTableTest, TheTableIsCappedAndTheLeastRecentlyUsedLoginGoes) {
  LoginTable table;
  // Login i is made at time i, so c0 is the oldest until it is asked for at 1000. Asking counts as
  // use, which leaves c1 the least recent and the one the newcomer pushes out.
  for (uint32_t i = 0; i < LoginTable::kMaxEntries; ++i) table.LogIn("c" + std::to_string(i), i, 60);
  EXPECT_TRUE(table.IsLoggedIn("c0", 1000));  // used: now the most recent
  table.LogIn("newcomer", 2000, 60);
  EXPECT_EQ(LoginTable::kMaxEntries, table.Size());
  EXPECT_TRUE(table.IsLoggedIn("c0", 2000));
  EXPECT_FALSE(table.IsLoggedIn("c1", 2000));
  EXPECT_TRUE(table.IsLoggedIn("c2", 2000));
  EXPECT_TRUE(table.IsLoggedIn("newcomer", 2000));
}

// Failed logins from many addresses: they take each other's places, never a login's or a
// running lock-out's.
TEST(LoginTableTest, LoginsAndLockOutsSurviveAFloodOfFailures) {
  LoginTable table;
  table.LogIn("user", 0, 60);
  // guesser is locked from time 0 by its five failures.
  for (int i = 0; i < 5; ++i) table.RecordFailure("guesser", 0);
  for (int i = 0; i < 1000; ++i) {
    const std::string address = "f" + std::to_string(i);
    // Every flooding address may try, because its failure takes another failure's place.
    EXPECT_TRUE(table.MayTry(address, 100)) << i;
    table.RecordFailure(address, 100);
  }
  EXPECT_EQ(LoginTable::kMaxEntries, table.Size());
  EXPECT_TRUE(table.IsLoggedIn("user", 100));
  EXPECT_FALSE(table.MayTry("guesser", 100));
  // The flood did not end the lock: it runs out at kFirstLockMs, counted from its start at 0.
  EXPECT_TRUE(table.MayTry("guesser", LoginTable::kFirstLockMs));
}

// With every place held by a login or a running lock-out, a newcomer's failures could not be
// counted, so it may not try until a lock-out runs out.
TEST(LoginTableTest, AFullTableOfLockOutsAndLoginsTurnsNewcomersAway) {
  LoginTable table;
  table.LogIn("user", 0, 60);
  // The login holds one place, and every other place holds a locked address with five failures
  // each.
  for (uint32_t i = 1; i < LoginTable::kMaxEntries; ++i)
    for (int k = 0; k < 5; ++k) table.RecordFailure("g" + std::to_string(i), 0);
  EXPECT_FALSE(table.MayTry("new", 1));
  // Recording the failure leaves new still turned away.
  table.RecordFailure("new", 1);
  EXPECT_FALSE(table.MayTry("new", 1));
  for (uint32_t i = 1; i < LoginTable::kMaxEntries; ++i) EXPECT_FALSE(table.MayTry("g" + std::to_string(i), 1)) << i;
  EXPECT_TRUE(table.IsLoggedIn("user", 1));

  const uint32_t later = LoginTable::kFirstLockMs;
  // Once the locks started at 0 have run out, their places can be taken. new may then try, and its
  // failure takes a place without pushing out the login.
  EXPECT_TRUE(table.MayTry("new", later));
  table.RecordFailure("new", later);
  EXPECT_EQ(LoginTable::kMaxEntries, table.Size());
  EXPECT_TRUE(table.IsLoggedIn("user", later));
}

TEST(LoginTableTest, SweepForgetsOnlyWhatEnded) {
  LoginTable table;
  // ended lasts 1 minute and zero none, so a sweep at 2 minutes drops both.
  table.LogIn("ended", 0, 1);
  table.LogIn("running", 0, 20);
  table.LogIn("zero", 0, 0);
  table.RecordFailure("failed", 0);
  table.Sweep(2 * kMinute);
  EXPECT_EQ(2u, table.Size());  // "running" and the recent failure
  EXPECT_TRUE(table.IsLoggedIn("running", 2 * kMinute));
  // Past kForgetFailuresMs the failure is dropped as well, leaving one entry.
  table.Sweep(LoginTable::kForgetFailuresMs + 1);
  EXPECT_EQ(1u, table.Size());
}

TEST(LoginTableTest, FiveFailuresLockTheAddressForGrowingTimes) {
  LoginTable table;
  uint32_t now = 5000;
  // Four failures still allow tries. The fifth locks for 2000 ms, and each later failure, recorded
  // as the last lock runs out, doubles the lock up to 64000: 2000, 4000, 8000, 16000, 32000, then
  // 64000 three times.
  for (int i = 0; i < 4; ++i) {
    table.RecordFailure("x", now);
    EXPECT_TRUE(table.MayTry("x", now)) << i;
  }
  uint32_t expected = 2000;
  for (int round = 0; round < 8; ++round) {
    table.RecordFailure("x", now);  // the fifth failure, then each one after a lock ran out
    EXPECT_FALSE(table.MayTry("x", now)) << round;
    // The lock ends exactly at now + expected and holds one millisecond before.
    EXPECT_FALSE(table.MayTry("x", now + expected - 1)) << round;
    EXPECT_TRUE(table.MayTry("x", now + expected)) << round;
    EXPECT_TRUE(table.MayTry("y", now)) << "another address is not affected";
    now += expected;
    expected = expected * 2 > 64000 ? 64000 : expected * 2;
  }
}

TEST(LoginTableTest, ALoginOrALongQuietClearsTheFailures) {
  LoginTable table;
  for (int i = 0; i < 5; ++i) table.RecordFailure("x", 0);
  EXPECT_FALSE(table.MayTry("x", 0));
  // A login when the lock ends wipes the count, so one more failure does not lock.
  table.LogIn("x", LoginTable::kFirstLockMs, 5);
  table.RecordFailure("x", LoginTable::kFirstLockMs);
  EXPECT_TRUE(table.MayTry("x", LoginTable::kFirstLockMs));

  LoginTable quiet;
  // The four failures at 0 are forgotten by kForgetFailuresMs, so the failure there counts as a
  // first one and does not lock.
  for (int i = 0; i < 4; ++i) quiet.RecordFailure("x", 0);
  quiet.RecordFailure("x", LoginTable::kForgetFailuresMs);
  EXPECT_TRUE(quiet.MayTry("x", LoginTable::kForgetFailuresMs));
}

}  // namespace
