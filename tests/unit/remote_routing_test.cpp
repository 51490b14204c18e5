// HandleRequest: the header first, the login per client address, the routes and commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "remote/b64.h"
#include "remote/pages.h"
#include "remote/remote_ctrl.h"
#include "remote_doubles.h"
#include "settings/settings.h"

using namespace remote_test;

namespace {

const std::string kHeader = "HTTP/1.1 200 OK\r\nServer: Quorlin Remote server\n\r\n";
const std::string kRedirect =
    "<html><head></head><body><script language=\"JavaScript\">location.href=\"/\"</script></body></html>";
const std::string kGoodLogin =
    "POST /check HTTP/1.1\r\nContent-Length: 26\r\n\r\nQLUName=QLUser&QLPPass=S/d";
const std::string kBadLogin =
    "POST /check HTTP/1.1\r\nContent-Length: 26\r\n\r\nQLUName=QLUser&QLPPass=S/x";

std::string Get(const std::string& path) { return "GET " + path + " HTTP/1.1\r\nHost: h\r\n\r\n"; }

class RoutingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UpdateSettings([](TSettings& s) {
      s = TSettings();
      s.RemoteControl.UserName = "QLUser";
      s.RemoteControl.Password = Base64Encode("S/d");
      s.RemoteControl.TimeOut = 5;
    });
  }
  void TearDown() override { UpdateSettings([](TSettings& s) { s = TSettings(); }); }

  // The whole response to one request from `peer`.
  std::string Request(const std::string& text, const std::string& peer = "192.168.1.20") {
    RecordingConnection s;
    s.peer = peer;
    HandleRequest(s, text, context);
    EXPECT_EQ(1, s.closes) << text;
    EXPECT_EQ(0u, s.sent.find(kHeader)) << "the header comes first: " << text;
    return s.sent.substr(kHeader.size() < s.sent.size() ? kHeader.size() : s.sent.size());
  }
  std::string Page(void (*send)(Connection&, bool), bool flag) {
    RecordingConnection s;
    send(s, flag);
    return s.sent;
  }
  std::string LoginPage(bool failed) { return Page(SendLoginPage, failed); }

  PlayerViewDouble player;
  LoginTable logins;
  uint32_t clock = 1000;
  RemoteContext context{player, logins, [this] { return clock; }, [] { return std::string("studio"); }, "8080"};
};

TEST_F(RoutingTest, LoggedOutEveryPathMeetsTheLoginPageAndRunsNothing) {
  for (const char* path : {"/", "/Navigation", "/Info", "/?c=5", "/?c=1&n=2", "/nothing"})
    EXPECT_EQ(LoginPage(false), Request(Get(path))) << path;
  EXPECT_EQ(LoginPage(false), Request("garbage without a protocol"));
  EXPECT_TRUE(player.done.empty());
}

TEST_F(RoutingTest, ALoginServesItsOwnAddressOnly) {
  EXPECT_EQ(kRedirect, Request(kGoodLogin, "10.0.0.1"));
  EXPECT_NE(LoginPage(false), Request(Get("/"), "10.0.0.1"));
  EXPECT_EQ(LoginPage(false), Request(Get("/"), "10.0.0.2"));
  EXPECT_EQ(LoginPage(false), Request(Get("/?c=5"), "10.0.0.2"));
  EXPECT_TRUE(player.done.empty());
}

TEST_F(RoutingTest, ALoginLastsTimeOutMinutesFromTheLastLogin) {
  Request(kGoodLogin);
  clock += 5 * 60000 - 1;
  EXPECT_NE(LoginPage(false), Request(Get("/")));
  Request(kGoodLogin);  // restarts the time
  clock += 5 * 60000 - 1;
  EXPECT_NE(LoginPage(false), Request(Get("/")));
  clock += 1;
  EXPECT_EQ(LoginPage(false), Request(Get("/")));
}

TEST_F(RoutingTest, TimeOutZeroLetsTheRedirectMeetTheLoginPage) {
  UpdateSettings([](TSettings& s) { s.RemoteControl.TimeOut = 0; });
  EXPECT_EQ(kRedirect, Request(kGoodLogin));
  EXPECT_EQ(LoginPage(false), Request(Get("/")));
}

TEST_F(RoutingTest, AFailedLoginShowsTheNoteAndKeepsAnEarlierLogin) {
  EXPECT_EQ(LoginPage(true), Request(kBadLogin));
  Request(kGoodLogin);
  EXPECT_EQ(LoginPage(true), Request(kBadLogin));
  EXPECT_NE(LoginPage(false), Request(Get("/")));
}

TEST_F(RoutingTest, RepeatedFailuresRefuseEvenTheRightPasswordForAWhile) {
  for (int i = 0; i <= LoginTable::kFreeFailures; ++i) EXPECT_EQ(LoginPage(true), Request(kBadLogin));
  EXPECT_EQ(LoginPage(true), Request(kGoodLogin));
  EXPECT_EQ(kRedirect, Request(kGoodLogin, "10.9.9.9")) << "another address is not affected";
  clock += LoginTable::kFirstLockMs;
  EXPECT_EQ(kRedirect, Request(kGoodLogin));
}

TEST_F(RoutingTest, LoggedInPathsAndCommands) {
  player.playlist = "#EXTINF:185,Alpha\r\n";
  RecordingConnection frameset, status, playlist;
  SendFramesetPage(frameset, "studio");
  SendStatusPage(status, player, "8080");
  SendPlaylistPage(playlist, player, "8080");
  struct Case {
    std::string request;
    std::string body;
    std::vector<std::string> done;
  };
  const Case cases[] = {
      {Get("/"), frameset.sent, {}},
      {Get("/Navigation"), status.sent, {}},
      {Get("/Info"), playlist.sent, {}},
      {"POST /Info HTTP/1.0\r\n\r\n", playlist.sent, {}},
      {Get("/info"), "", {}},
      {Get("/Info?x=1"), "", {}},
      {Get("/check2"), "", {}},
      {"GET /Info\r\n\r\n", "", {}},
      {Get("/?c=1/"), kRedirect, {"action 1"}},
      {Get("/?c=10"), kRedirect, {"action 10"}},
      {Get("/?c=22"), kRedirect, {"action 22"}},
      {Get("/?c=12abc"), kRedirect, {"action 12"}},
      {Get("/?c=1&n=5"), playlist.sent + kRedirect, {"track 5"}},
      {Get("/?c=1&n=0"), playlist.sent + kRedirect, {"track 0"}},
      {Get("/?c=1&n=abc"), playlist.sent + kRedirect, {"track 0"}},
      {Get("/?c=1&x=5"), kRedirect, {"action 1"}},
      {Get("/?c=0"), kRedirect, {}},
      {Get("/?c=23"), kRedirect, {}},
      {Get("/?c=-1"), kRedirect, {}},
      {Get("/?c=abc"), kRedirect, {}},
      {Get("/?c="), kRedirect, {}},
  };
  Request(kGoodLogin);
  for (const Case& c : cases) {
    player.done.clear();
    EXPECT_EQ(c.body, Request(c.request)) << c.request;
    EXPECT_EQ(c.done, player.done) << c.request;
  }
}

}  // namespace
