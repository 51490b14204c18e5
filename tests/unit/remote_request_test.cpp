// Request assembly, the path rule, the login form's fields and where a request comes from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/base64.h"
#include "remote/http_request.h"
#include "remote/remote_ctrl.h"
#include "remote/request_origin.h"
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
      {"header ends after the bound in one read", {"GET / HTTP/1.1\r\nX: " + big + "\r\n\r\n"}, true,
       ("GET / HTTP/1.1\r\nX: " + big).substr(0, 8192), true, 0},
      {"header reaches the bound in pieces", {std::string(5000, 'a'), std::string(5000, 'b')}, true,
       std::string(5000, 'a') + std::string(3192, 'b'), true, 1},
      {"body over the bound", {"POST / HTTP/1.1\r\nContent-Length: 100000\r\n\r\n", std::string(9000, 'x')}, true,
       "POST / HTTP/1.1\r\nContent-Length: 100000\r\n\r\n" + std::string(8192, 'x'), true, 1},
      {"a length that would wrap to 3 waits for the bounded body",
       {"POST / HTTP/1.1\r\nContent-Length: 18446744073709551619\r\n\r\n", "abc", std::string(9000, 'x')}, true,
       "POST / HTTP/1.1\r\nContent-Length: 18446744073709551619\r\n\r\nabc" + std::string(8189, 'x'), true, 2},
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

// What is held counts, not only what is handed on: the text's storage stays within the bounds
// however much a read delivers, into the header or into the body.
TEST(HttpRequestTest, NeverHoldsMoreThanItsBoundsWhateverArrives) {
  const std::string flood(100000, 'z');
  const std::string post = "POST / HTTP/1.1\r\nContent-Length: 8192\r\n\r\n";
  for (const std::string& start : {std::string(), post}) {
    HttpRequest request;
    request.Add(start.data(), start.size());
    for (int i = 0; i < 10; ++i) request.Add(flood.data(), flood.size());
    EXPECT_TRUE(request.Ready()) << start;
    EXPECT_EQ(start.empty() ? HttpRequest::kMaxHeader : post.size() + HttpRequest::kMaxBody, request.Text().size());
    EXPECT_LE(request.Text().capacity(), HttpRequest::kMaxHeader + HttpRequest::kMaxBody) << start;
  }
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
    remote.UserName = "QLUser";
    remote.Password = Base64Encode("S/d");
  }
  TRemoteSettings remote;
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
  for (const auto& c : cases) EXPECT_EQ(c.second, CheckLogin(c.first, remote)) << c.first;
}

// The typed password is encoded and compared with the stored text, which is never decoded:
// stored texts that decode to a typed password without being its encoding match nothing.
TEST_F(CheckLoginTest, TheStoredTextIsComparedWithTheTypedPasswordsEncoding) {
  struct Case {
    const char* stored;
    std::string typed;
    bool match;
    bool decodesToTyped;  // the row that a decode-and-compare login would let in
  };
  const Case cases[] = {
      {"", "", true, true},
      {"", "x", false, false},
      {"Uy9k", "S/d", true, true},
      {"80417", "", false, false},
      {"80417", "80417", false, false},
      {"80417", "\xf3\x4e\x35", false, true},  // the default "80417" decodes to these bytes
      {"Uy9=", "S/", false, true},               // the base64 of "S/" is "Uy8="
      {"Uy9k\n", "S/d", false, true},            // the decoder skips the line feed
  };
  for (const Case& c : cases) {
    remote.Password = c.stored;
    EXPECT_EQ(c.match, CheckLogin("QLUName=QLUser&QLPPass=" + c.typed, remote)) << c.stored << " / " << c.typed;
    EXPECT_EQ(c.decodesToTyped, Base64Decode(c.stored) == c.typed) << c.stored << " / " << c.typed;
  }
}

struct OriginCase {
  const char* headers;  // the lines after the request line
  bool command;
  bool served;
};

TEST(RequestOriginTest, ServesWhatNamesThisComputerAndRefusesCommandsFromElsewhere) {
  const ThisComputer here{"192.168.1.5", "MyPC", " tv.home ,Den:8080,"};
  const OriginCase cases[] = {
      // Host: this computer by any of its names, the port aside; letter case does not count.
      {"", false, true},  // a script without Host
      {"Host: 192.168.1.5:8080\r\n", false, true},
      {"host: 192.168.1.5\r\n", false, true},
      {"HOST: 127.0.0.1:8080\r\n", false, true},
      {"Host: 127.45.3.200\r\n", false, true},
      {"Host: LocalHost:8080\r\n", false, true},
      {"Host:mypc\r\n", false, true},
      {"Host: mypc.local:8080\r\n", false, true},
      {"Host: MyPC.home.lan.\r\n", false, true},
      {"Host: TV.home\r\n", false, true},
      {"Host: den:1\r\n", false, true},
      {"Host: 192.168.1.5\nUser-Agent: x\n", false, true},
      // Host: anything else.
      {"Host: evil.example\r\n", false, false},
      {"Host: 192.168.1.6:8080\r\n", false, false},
      {"Host: 127.0.0.1.evil.example\r\n", false, false},
      {"Host: 127.1\r\n", false, false},
      {"Host: 127.0.0.256\r\n", false, false},
      {"Host: localhost.evil.example\r\n", false, false},
      {"Host: mypcx\r\n", false, false},
      {"Host: mypc-evil.example\r\n", false, false},
      {"Host: xmypc.local\r\n", false, false},
      {"Host: tv\r\n", false, false},
      {"Host: [::1]:8080\r\n", false, false},
      {"Host: \r\n", false, false},
      {"Host: 192.168.1.5\r\nHost: evil.example\r\n", false, false},
      {"Host: 192.168.1.5\r\nhost: 192.168.1.5\r\n", false, false},
      {"Host : evil.example\r\n", false, false},
      {"X: 1\r\n\r\nHost: evil.example\r\n", false, true},  // in the body, not a header
      // Pages are judged by Host alone.
      {"Host: 192.168.1.5\r\nSec-Fetch-Site: cross-site\r\nReferer: http://evil.example/\r\n", false, true},
      // Commands: from this computer's pages, or from no page at all.
      {"Host: 192.168.1.5:8080\r\n", true, true},
      {"", true, true},
      {"Host: 192.168.1.5\r\nSec-Fetch-Site: same-origin\r\n", true, true},
      {"Host: 192.168.1.5\r\nSec-Fetch-Site: none\r\n", true, true},  // typed in
      {"Host: 192.168.1.5\r\nOrigin: http://192.168.1.5:8080\r\n", true, true},
      {"Host: 192.168.1.5\r\nReferer: http://192.168.1.5:8080/Navigation?x=1\r\n", true, true},
      // The user typed the name; the links go to the address, which the browser calls cross-site.
      {"Host: 192.168.1.5:8080\r\nSec-Fetch-Site: cross-site\r\nReferer: http://mypc:8080/\r\n", true, true},
      // Commands from elsewhere.
      {"Host: 192.168.1.5\r\nsec-fetch-site: Cross-Site\r\n", true, false},
      {"Sec-Fetch-Site: cross-site\r\n", true, false},
      {"Host: 192.168.1.5\r\nOrigin: http://evil.example\r\n", true, false},
      {"Host: 192.168.1.5\r\nOrigin: null\r\n", true, false},
      {"Host: 192.168.1.5\r\nReferer: http://evil.example/?to=http://192.168.1.5/\r\n", true, false},
      {"Host: 192.168.1.5\r\nReferer: http://192.168.1.5@evil.example/\r\n", true, false},
      {"Host: 192.168.1.5\r\nReferer: /Navigation\r\n", true, false},
      {"Referer: http://evil.example/\r\n", true, false},
      {"Host: 192.168.1.5\r\nSec-Fetch-Site: cross-site\r\nReferer: http://mypc/\r\nOrigin: http://evil.example\r\n",
       true, false},
  };
  for (const OriginCase& c : cases) {
    const std::string text = std::string("GET /?c=5 HTTP/1.1\r\n") + c.headers + "\r\n";
    EXPECT_EQ(c.served, MayServeRequest(text, c.command, here)) << c.headers << (c.command ? " (command)" : "");
  }
}

TEST(RequestOriginTest, UnknownNamesMatchNothing) {
  const ThisComputer nothingKnown{"", "", ""};
  for (const char* host : {"", ".local", "x", "192.168.1.5"}) EXPECT_FALSE(NamesThisComputer(host, nothingKnown)) << host;
  EXPECT_TRUE(NamesThisComputer("localhost", nothingKnown));
  EXPECT_TRUE(NamesThisComputer("127.0.0.1", nothingKnown));
}

}  // namespace
