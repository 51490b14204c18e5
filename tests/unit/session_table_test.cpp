// The sessions of the phone page and the API: tokens, expiry renewed by use, the cap, log-out.
#include <gtest/gtest.h>

#include <string>

#include "remote/session_table.h"

namespace {

// Hands out the bytes 1, 2, 3, ... with the number of the call first, so that every token is
// known in advance and differs from the others.
struct CountingSource {
  unsigned calls = 0;
  bool fail = false;
  // Every byte but the first is its own index, so the first call gives 00 01 02 ... 0f in hex.
  bool operator()(unsigned char* bytes, std::size_t count) {
    if (fail) return false;
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<unsigned char>(i);
    bytes[0] = static_cast<unsigned char>(calls++);
    return true;
  }
};

class SessionTableTest : public ::testing::Test {
 protected:
  CountingSource source;
  // Every token is drawn from the counting source, so the tests know each one in advance.
  SessionTable table{[this](unsigned char* bytes, std::size_t count) { return source(bytes, count); }};
};

// Sixteen bytes give 32 lowercase hex digits; when the source fails, Open returns "" and adds
// nothing, leaving the two sessions.
TEST_F(SessionTableTest, TokensAre128RandomBitsInHex) {
  EXPECT_EQ("000102030405060708090a0b0c0d0e0f", table.Open(0, 5));
  EXPECT_EQ("010102030405060708090a0b0c0d0e0f", table.Open(0, 5));
  source.fail = true;
  EXPECT_EQ("", table.Open(0, 5)) << "no generator, no session";
  EXPECT_EQ(2u, table.Size());
}

// Each use renews the session: the use at 1000 + 599998 comes 299999 ticks after the one before
// and is accepted, while the next, 300000 after it, is refused.
TEST_F(SessionTableTest, ASessionLastsTimeOutFromItsLastUse) {
  const std::string token = table.Open(1000, 5);
  EXPECT_TRUE(table.Use(token, 1000 + 5 * 60000 - 1, 5));
  EXPECT_TRUE(table.Use(token, 1000 + 10 * 60000 - 2, 5)) << "renewed by the use before";
  EXPECT_FALSE(table.Use(token, 1000 + 15 * 60000 - 2, 5));
  // The length read at each use counts from then on.
  const std::string other = table.Open(0, 5);
  EXPECT_TRUE(table.Use(other, 100, 1));
  EXPECT_FALSE(table.Use(other, 100 + 60000, 1));
}

// 0x100 - 0xFFFFFF00 wraps to 512 ticks in unsigned arithmetic. Sweeping at 0x200 keeps the
// session, 256 ticks after its last use, while sweeping 60000 ticks later removes it, being past
// the 1-minute length read at that use.
TEST_F(SessionTableTest, TimeOutZeroEndsTheSessionAtOnceAndTicksMayWrap) {
  EXPECT_FALSE(table.Use(table.Open(500, 0), 500, 5));
  const std::string token = table.Open(0xFFFFFF00u, 1);
  EXPECT_TRUE(table.Use(token, 0x100, 1)) << "across the wrap of the tick count";
  table.Sweep(0x200);
  EXPECT_EQ(1u, table.Size());
  table.Sweep(0x200 + 60000);
  EXPECT_EQ(0u, table.Size());
}

// The near misses are one digit changed, one digit short, one too many, empty and all zeros.
TEST_F(SessionTableTest, OnlyTheExactTokenIsAccepted) {
  const std::string token = table.Open(0, 5);
  std::string changed = token;
  changed.back() = 'e';
  for (const std::string& wrong : {changed, token.substr(0, 31), token + "0", std::string(), std::string(32, '0')})
    EXPECT_FALSE(table.Use(wrong, 1, 5)) << wrong;
  EXPECT_TRUE(table.Use(token, 1, 5));
}

TEST_F(SessionTableTest, LogOutEndsOneSession) {
  const std::string a = table.Open(0, 5), b = table.Open(0, 5);
  table.Close(a);
  EXPECT_FALSE(table.Use(a, 1, 5));
  EXPECT_TRUE(table.Use(b, 1, 5));
  // Closing a text that is no token changes nothing.
  table.Close("not a token");
  EXPECT_EQ(1u, table.Size());
}

TEST_F(SessionTableTest, BeyondTheCapTheLeastRecentlyUsedGivesWay) {
  std::vector<std::string> tokens;
  for (uint32_t i = 0; i < SessionTable::kMaxSessions; ++i) tokens.push_back(table.Open(i, 5));
  // Tokens were opened at ticks 0, 1, 2, ...; using the first at 100 leaves the second as the
  // least recently used, so the newcomer evicts it.
  EXPECT_TRUE(table.Use(tokens[0], 100, 5));  // the oldest is used again: the second gives way
  const std::string newcomer = table.Open(101, 5);
  EXPECT_EQ(SessionTable::kMaxSessions, table.Size());
  EXPECT_FALSE(table.Use(tokens[1], 102, 5));
  for (std::size_t i : {std::size_t{0}, std::size_t{2}, SessionTable::kMaxSessions - 1})
    EXPECT_TRUE(table.Use(tokens[i], 102, 5)) << i;
  EXPECT_TRUE(table.Use(newcomer, 102, 5));
}

TEST(SessionTokenText, ComparisonAndCookie) {
  EXPECT_TRUE(SameTokenText("abc", "abc"));
  EXPECT_FALSE(SameTokenText("abc", "abd"));
  EXPECT_FALSE(SameTokenText("abc", "ab"));
  EXPECT_TRUE(SameTokenText("", ""));

  // The cookie name must match whole and by case, the last Cookie line wins, and a line after the
  // blank line that ends the header is not read.
  const std::pair<const char*, const char*> cases[] = {
      {"Cookie: QLSession=abc\r\n", "abc"},
      {"Cookie: theme=dark; QLSession=abc; other=1\r\n", "abc"},
      {"cookie:QLSession=abc\r\n", "abc"},
      {"Cookie: XQLSession=abc\r\n", ""},
      {"Cookie: qlsession=abc\r\n", ""},
      {"Cookie: theme=dark\r\nCookie: QLSession=def\r\n", "def"},
      {"X-Cookie: QLSession=abc\r\n", ""},
      {"\r\nCookie: QLSession=after-the-header\r\n", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.second, SessionCookieOf(std::string("GET /api/state HTTP/1.1\r\n") + c.first + "\r\n")) << c.first;
}

}  // namespace
