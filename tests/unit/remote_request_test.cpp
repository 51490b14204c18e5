// Request assembly, the path rule and the login form's fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "remote/b64.h"
#include "remote/http_request.h"
#include "remote/remote_ctrl.h"
#include "settings/settings.h"

namespace {

struct AssemblyCase {
  const char* name;
  std::vector<std::string> reads;
  bool ready;          // after the last read
  std::string text;    // the request handed on, when ready
  bool oversize;
  size_t readyAfter;   // index of the read that made it ready
};

const std::string kPost = "POST /check HTTP/1.1\r\nHost: h\r\nContent-Length: 27\r\n\r\n";
const std::string kBody = "QLUName=QLUser&QLPPass=S/d";

TEST(HttpRequestTest, AssemblesRequestsAcrossReads) {
  const std::string big(9000, 'a');
  const AssemblyCase cases[] = {
      {"one read", {"GET / HTTP/1.1\r\nHost: h\r\n\r\n"}, true, "GET / HTTP/1.1\r\nHost: h\r\n\r\n", false, 0},
      {"header split mid terminator", {"GET / HTTP/1.1\r\n\r", "\n"}, true, "GET / HTTP/1.1\r\n\r\n", false, 1},
      {"header byte by byte", {"G", "E", "T", " ", "/", "\r", "\n", "\r", "\n"}, true, "GET /\r\n\r\n", false, 8},
      {"bare line feeds", {"GET / HTTP/1.0\n\n"}, true, "GET / HTTP/1.0\n\n", false, 0},
      {"line feed, return, line feed", {"GET / HTTP/1.0\n\r\n"}, true, "GET / HTTP/1.0\n\r\n", false, 0},
      {"mixed ends split", {"GET / HTTP/1.0\r\nHost: h\n", "\r", "\n"}, true, "GET / HTTP/1.0\r\nHost: h\n\r\n", false, 2},
      {"body in a later read", {kPost, kBody + "x"}, true, kPost + kBody + "x", false, 1},
      {"body split in two", {kPost, "QLUName=QLU", "ser&QLPPass=S/dx"}, true, kPost + kBody + "x", false, 2},
      {"body still missing", {kPost, "QLUName"}, false, "", false, 0},
      {"header incomplete", {"GET / HTTP/1.1\r\nHost: h\r\n"}, false, "", false, 0},
      {"pipelined bytes dropped", {"GET /a HTTP/1.1\r\n\r\nGET /b HTTP/1.1\r\n\r\n"}, true, "GET /a HTTP/1.1\r\n\r\n", false, 0},
      {"pipelined after body", {kPost + kBody + "xGET / HTTP/1.1\r\n\r\n"}, true, kPost + kBody + "x", false, 0},
      {"zero byte ends it", {"GET /Info", std::string("\0 HTTP/1.1\r\n\r\n", 14)}, true, "GET /Info", false, 1},
      {"zero byte in the body", {kPost + std::string("QLU\0", 4)}, true, kPost + "QLU", false, 0},
      {"header over the bound", {big}, true, big.substr(0, 8192), true, 0},
      {"header reaches the bound in pieces", {std::string(5000, 'a'), std::string(5000, 'b')}, true,
       std::string(5000, 'a') + std::string(3192, 'b'), true, 1},
      {"body over the bound", {"POST / HTTP/1.1\r\nContent-Length: 100000\r\n\r\n", std::string(9000, 'x')}, true,
       "POST / HTTP/1.1\r\nContent-Length: 100000\r\n\r\n" + std::string(8192, 'x'), true, 1},
      {"garbage length means no body", {"POST / HTTP/1.1\r\nContent-Length: 12abc\r\n\r\nrest"}, true,
       "POST / HTTP/1.1\r\nContent-Length: 12abc\r\n\r\n", false, 0},
      {"negative length means no body", {"POST / HTTP/1.1\r\ncontent-length: -5\r\n\r\n"}, true,
       "POST / HTTP/1.1\r\ncontent-length: -5\r\n\r\n", false, 0},
      {"length in any case", {"POST / HTTP/1.1\r\nCONTENT-LENGTH:2\r\n\r\n", "ab"}, true,
       "POST / HTTP/1.1\r\nCONTENT-LENGTH:2\r\n\r\nab", false, 1},
      {"binary garbage", {std::string("\x01\xff\xfe\r\n\r\n", 7)}, true, std::string("\x01\xff\xfe\r\n\r\n", 7), false, 0},
  };
  for (const AssemblyCase& c : cases) {
    HttpRequest request;
    size_t readyAt = c.reads.size();
    for (size_t i = 0; i < c.reads.size(); ++i)
      if (request.Add(c.reads[i].data(), c.reads[i].size()) && readyAt == c.reads.size()) readyAt = i;
    EXPECT_EQ(c.ready, request.Ready()) << c.name;
    if (!c.ready) continue;
    EXPECT_EQ(c.readyAfter, readyAt) << c.name;
    EXPECT_EQ(c.text, request.Text()) << c.name;
    EXPECT_EQ(c.oversize, request.Oversize()) << c.name;
  }
}

TEST(HttpRequestTest, EndOfInputHandsOnWhatArrived) {
  const std::pair<std::string, const char*> cases[] = {
      {"GET /Info HTTP/1.1\r\nHost: h\r\n", "GET /Info HTTP/1.1\r\nHost: h\r\n"},  // no blank line
      {"GET /", "GET /"},                                                         // no protocol
      {kPost + "QLU", "POST /check HTTP/1.1\r\nHost: h\r\nContent-Length: 27\r\n\r\nQLU"},  // body cut short
  };
  for (const auto& c : cases) {
    HttpRequest request;
    EXPECT_FALSE(request.Add(c.first.data(), c.first.size())) << c.first;
    EXPECT_TRUE(request.EndOfInput()) << c.first;
    EXPECT_EQ(c.second, request.Text());
    EXPECT_FALSE(request.Oversize());
  }
  HttpRequest nothing;
  EXPECT_FALSE(nothing.EndOfInput());
  EXPECT_FALSE(nothing.Ready());
}

TEST(HttpRequestTest, NeverHoldsMoreThanItsBoundsWhateverArrives) {
  HttpRequest request;
  const std::string flood(100000, 'z');
  for (int i = 0; i < 10; ++i) request.Add(flood.data(), flood.size());
  EXPECT_TRUE(request.Ready());
  EXPECT_EQ(HttpRequest::kMaxHeader, request.Text().size());
}

TEST(RequestPathTest, FollowsThePathRule) {
  const std::pair<const char*, const char*> cases[] = {
      {"GET /Info HTTP/1.1\r\n", "/Info"},
      {"POST /check HTTP/1.0\r\n", "/check"},
      {"GET /?c=1&n=12 HTTP/1.1\r\n", "/?c=1&n=12"},
      {"GET /Info?x=1 HTTP/1.1\r\n", "/Info?x=1"},
      {"GET /info HTTP/1.1\r\n", "/info"},
      {"GET / HTTP/1.1\r\n", "/"},
      {"GET /Info\r\n\r\n", ""},   // no " HTTP/"
      {"", ""},
      {" HTTP/1.1 GET /x", ""},    // the "/" of " HTTP/" comes first
      {"GET http://h/Info HTTP/1.1", "//h/Info"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.second, RequestPath(c.first)) << c.first;
}

class CheckLoginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UpdateSettings([](TSettings& s) {
      s = TSettings();
      s.RemoteControl.UserName = "QLUser";
      s.RemoteControl.Password = Base64Encode("S/d");
    });
  }
  void TearDown() override { UpdateSettings([](TSettings& s) { s = TSettings(); }); }
};

TEST_F(CheckLoginTest, ReadsTheFieldsByTheirPositions) {
  const std::pair<std::string, bool> cases[] = {
      {kPost + kBody, true},
      {"QLUName=QLUser&QLPPass=S/d", true},
      {"QLUName=QLUser&QLPPass=S/d\r\nmore", true},           // cut at the first CR
      {"QLUName=QLUser&XXXXXXX=S/d", true},                   // the second name is not compared
      {"QLUName=QLUser&QLPPass=S%2Fd", false},                // escapes are not undone
      {"QLUName=qluser&QLPPass=S/d", false},                  // case counts
      {"QLUName=QLUser&QLPPass=S/dd", false},
      {"QLUName=QLUser", false},                              // no "&": empty user
      {"qlUName=QLUser&QLPPass=S/d", false},                  // field name not found
      {"", false},
      {"xQLUName=QLUser&QLPPass=S/d&extra", false},           // the password runs to the end
  };
  for (const auto& c : cases) EXPECT_EQ(c.second, CheckLogin(c.first)) << c.first;
}

TEST_F(CheckLoginTest, EmptyPasswordsAndPasswordsThatAreNotBase64) {
  UpdateSettings([](TSettings& s) { s.RemoteControl.Password = ""; });
  EXPECT_TRUE(CheckLogin("QLUName=QLUser&QLPPass="));
  EXPECT_FALSE(CheckLogin("QLUName=QLUser&QLPPass=x"));
  // A stored text whose length is not a multiple of four matches nothing.
  UpdateSettings([](TSettings& s) { s.RemoteControl.Password = "80417"; });
  for (const char* password : {"", "80417", "\xf3\x8d\x35\xef"})
    EXPECT_FALSE(CheckLogin(std::string("QLUName=QLUser&QLPPass=") + password)) << password;
}

}  // namespace
