// HandleRequest: the header first, the login per client address, the routes and commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/base64.h"
#include "remote/remote_ctrl.h"
#include "remote_doubles.h"
#include "remote_page_texts.h"
#include "settings/settings.h"

using namespace remote_test;

namespace {

using namespace remote_texts;

// Every response must start with this exact header; Request checks that it comes first and strips
// it, so each expectation below is the body alone.
const std::string kHeader = "HTTP/1.1 200 OK\r\nServer: Quorlin Remote server\n\r\n";
// A login or a command answers with this body, a script that sends the whole window back to "/",
// where the frameset is served when logged in and the login page when not.
const std::string kRedirect =
    "<html><head></head><body><script language=\"JavaScript\">top.location.href=\"/\"</script></body></html>";
// Without a Host line, as a script may send them.
const std::string kGoodLogin =
    "POST /check HTTP/1.1\r\nContent-Length: 26\r\n\r\nQLUName=QLUser&QLPPass=S/d";
// Differs from kGoodLogin only in the password's last character, so CheckLogin fails while the
// user name still matches; the body is 26 bytes, as its Content-Length says.
const std::string kBadLogin =
    "POST /check HTTP/1.1\r\nContent-Length: 26\r\n\r\nQLUName=QLUser&QLPPass=S/x";
// The connection's local address, as the pages' links name it.
const std::string kHost = "Host: 192.168.1.5:8080\r\n";

// Adds the given header lines and the blank line that ends the header; by default the request
// carries kHost, so it names this computer and passes the origin check.
std::string Get(const std::string& path, const std::string& headers = kHost) {
  return "GET " + path + " HTTP/1.1\r\n" + headers + "\r\n";
}

// The rig's settings, clock, player double and context are what HandleRequest is given; before
// each test SetUp stores the user QLUser, the base64 of "S/d" as the password and a TimeOut of 5.
class RoutingTest : public ::testing::Test, protected RemoteRig {
 protected:
  void SetUp() override {
    settings.Update([](TSettings& s) {
      s.RemoteControl.UserName = "QLUser";
      s.RemoteControl.Password = Base64Encode("S/d");
      // TimeOut counts minutes: with 5, a login lasts while fewer than 5 * 60000 = 300000 ticks of
      // the test clock have passed.
      s.RemoteControl.TimeOut = 5;
    });
  }

  // The whole response to one request from `peer`, after the header.
  std::string Request(const std::string& text, const std::string& peer = "192.168.1.20") {
    // Each request gets a fresh connection with only its peer changed, since a login is kept per
    // client address, not per connection.
    Connection connection = TestConnection();
    connection.peer = peer;
    const std::string sent = HandleRequest(text, connection, context).text;
    EXPECT_EQ(0u, sent.find(kHeader)) << "the header comes first: " << text;
    // A refused request is answered with the header alone, so sent.size() equals kHeader.size();
    // the start is then clamped to sent.size() and substr returns "" instead of throwing.
    return sent.substr(kHeader.size() < sent.size() ? kHeader.size() : sent.size());
  }

};

// Without a login, every path, a command and even text with no protocol get the login page, and
// the player double records no action.
TEST_F(RoutingTest, LoggedOutEveryPathMeetsTheLoginPageAndRunsNothing) {
  for (const char* path : {"/", "/Navigation", "/Info", "/?c=5", "/?c=1&n=2", "/nothing"})
    EXPECT_EQ(kLoginPage, Request(Get(path))) << path;
  EXPECT_EQ(kLoginPage, Request("garbage without a protocol"));
  EXPECT_TRUE(player.done.empty());
}

TEST_F(RoutingTest, ALoginServesItsOwnAddressOnly) {
  EXPECT_EQ(kRedirect, Request(kGoodLogin, "10.0.0.1"));
  EXPECT_NE(kLoginPage, Request(Get("/"), "10.0.0.1"));
  EXPECT_EQ(kLoginPage, Request(Get("/"), "10.0.0.2"));
  EXPECT_EQ(kLoginPage, Request(Get("/?c=5"), "10.0.0.2"));
  EXPECT_TRUE(player.done.empty());
}

// At 299999 ticks after the first login the page is still served; the second login restarts the
// count, and 300000 ticks after it the login page returns.
TEST_F(RoutingTest, ALoginLastsTimeOutMinutesFromTheLastLogin) {
  Request(kGoodLogin);
  clock += 5 * 60000 - 1;
  EXPECT_NE(kLoginPage, Request(Get("/")));
  Request(kGoodLogin);  // restarts the time
  clock += 5 * 60000 - 1;
  EXPECT_NE(kLoginPage, Request(Get("/")));
  clock += 1;
  EXPECT_EQ(kLoginPage, Request(Get("/")));
}

// With TimeOut 0 the login is accepted and answered with the redirect, yet the next request, at
// the same clock value, already meets the login page.
TEST_F(RoutingTest, TimeOutZeroLetsTheRedirectMeetTheLoginPage) {
  settings.Update([](TSettings& s) { s.RemoteControl.TimeOut = 0; });
  EXPECT_EQ(kRedirect, Request(kGoodLogin));
  EXPECT_EQ(kLoginPage, Request(Get("/")));
}

// A wrong password only answers with the failed-login page; the good login made before it stays in
// force for the same address.
TEST_F(RoutingTest, AFailedLoginShowsTheNoteAndKeepsAnEarlierLogin) {
  EXPECT_EQ(kFailedLoginPage, Request(kBadLogin));
  Request(kGoodLogin);
  EXPECT_EQ(kFailedLoginPage, Request(kBadLogin));
  EXPECT_NE(kLoginPage, Request(Get("/")));
}

// Four failures still let the right password in; five more make even the right password fail for
// this address only, and 2000 ticks later the same address can log in again.
TEST_F(RoutingTest, FiveFailuresRefuseEvenTheRightPasswordForAWhile) {
  for (int i = 0; i < 4; ++i) EXPECT_EQ(kFailedLoginPage, Request(kBadLogin));
  EXPECT_EQ(kRedirect, Request(kGoodLogin)) << "four failures leave the address free";
  for (int i = 0; i < 5; ++i) EXPECT_EQ(kFailedLoginPage, Request(kBadLogin));
  EXPECT_EQ(kFailedLoginPage, Request(kGoodLogin));
  EXPECT_EQ(kRedirect, Request(kGoodLogin, "10.9.9.9")) << "another address is not affected";
  clock += 2000;
  EXPECT_EQ(kRedirect, Request(kGoodLogin));
}

// Each case gives a request, the exact body expected and the commands the player double must
// record; the one playlist entry lasts 185 seconds, shown below as 3:05.
TEST_F(RoutingTest, LoggedInPathsAndCommands) {
  player.playlist = "#EXTINF:185,Alpha\r\n";
  const std::string frameset =
      "<html><head><title>Quorlin > Connected to : studio</title></head>"
      "<frameset cols=\"205,*\" border=\"0\" frameborder=\"0\">"
      "<frame name=\"rleft\" scrolling=\"no\" noresize target=\"rleft\" src=\"Navigation\">"
      "<frameset rows=\"100%,*\"><frame name=\"rright\" src=\"Info\">"
      "</frameset><noframes><body><p>This page uses frames, but your browser doesnt support them.</p>"
      "</body></noframes></frameset></html>";
  // Built from what the player double reports, between the fixed status head and links texts.
  const std::string status = kStatusHead +
                             "Status : <font color=#00FF00>Played</font><br>"
                             "Winamp Version : <font color=#00FF00>2.091</font><br>"
                             "PlayList Count : <font color=#00FF00>3</font><br>"
                             "Repeat : <font color=#FF0000>Off</font><br>"
                             "Shuffle : <font color=#FF0000>Off</font><br>"
                             "Volume : <font color=#00FF00>78 %</font><br>"
                             "Now played : <font color=#00FF00>1. Artist - Song</font><br>" +
                             kLinks;
  const std::string playlist =
      kPlaylistHead + "<b><a target=\"_top\" href=\"http://192.168.1.5:8080/?c=1&n=1\">1. Alpha (3:05)</a></b><br>\r\n" +
      kPlaylistTail;
  struct Case {
    std::string request;
    std::string body;
    std::vector<std::string> done;
  };
  // Paths match exactly and by case, so "/info", "/Info?x=1", "/check2" and a line without "
  // HTTP/" give an empty body. The command number is read from its leading digits: "12abc" runs 12
  // and "1/" runs 1, while 0, 23, -1, letters and nothing run no action but still redirect. With
  // c=1 and n the track form runs instead of action 1, n without digits becoming track 0, and the
  // playlist precedes the redirect.
  const Case cases[] = {
      {Get("/"), frameset, {}},
      {Get("/Navigation"), status, {}},
      {Get("/Info"), playlist, {}},
      {"POST /Info HTTP/1.0\r\n\r\n", playlist, {}},
      {Get("/info"), "", {}},
      {Get("/Info?x=1"), "", {}},
      {Get("/check2"), "", {}},
      {"GET /Info\r\n\r\n", "", {}},
      {Get("/?c=1/"), kRedirect, {"action 1"}},
      {Get("/?c=10"), kRedirect, {"action 10"}},
      {Get("/?c=22"), kRedirect, {"action 22"}},
      {Get("/?c=12abc"), kRedirect, {"action 12"}},
      {Get("/?c=1&n=5"), playlist + kRedirect, {"track 5"}},
      {Get("/?c=1&n=0"), playlist + kRedirect, {"track 0"}},
      {Get("/?c=1&n=abc"), playlist + kRedirect, {"track 0"}},
      {Get("/?c=1&x=5"), kRedirect, {"action 1"}},
      {Get("/?c=0"), kRedirect, {}},
      {Get("/?c=23"), kRedirect, {}},
      {Get("/?c=-1"), kRedirect, {}},
      {Get("/?c=abc"), kRedirect, {}},
      {Get("/?c="), kRedirect, {}},
  };
  // One login for the default peer covers every case, since the clock does not move.
  Request(kGoodLogin);
  for (const Case& c : cases) {
    // Cleared per case, so each expectation lists only what that request ran.
    player.done.clear();
    EXPECT_EQ(c.body, Request(c.request)) << c.request;
    EXPECT_EQ(c.done, player.done) << c.request;
  }
}

// Refused: the header alone, nothing run, and no login made or failure counted.
TEST_F(RoutingTest, RequestsFromElsewhereGetTheHeaderAlone) {
  // The default peer is logged in, so the refusals below come from the origin check and not from a
  // missing login.
  Request(kGoodLogin);
  const std::string login = "QLUName=QLUser&QLPPass=S/d";
  const std::string postedFrom = "POST /check HTTP/1.1\r\n" + kHost + "Content-Length: 26\r\n";
  // Refused for a Host that names another computer or, on a command or login post, for a
  // cross-site fetch, a foreign Referer or Origin, or an Origin of null.
  const std::string refused[] = {
      Get("/", "Host: evil.example\r\n"),
      Get("/Info", "Host: 192.168.1.5.evil.example:8080\r\n"),
      Get("/?c=5", "Host: evil.example:8080\r\n"),
      Get("/?c=5", kHost + "Sec-Fetch-Site: cross-site\r\n"),
      Get("/?c=1&n=2", kHost + "Referer: http://evil.example/page\r\n"),
      Get("/?c=6", kHost + "Origin: null\r\n"),
      postedFrom + "Origin: http://evil.example\r\n\r\n" + login,
  };
  // From a new address and from the logged-in one alike, each gets the header alone.
  for (const std::string& text : refused) EXPECT_EQ("", Request(text, "10.0.0.7")) << text;
  for (const std::string& text : refused) EXPECT_EQ("", Request(text)) << text;
  EXPECT_TRUE(player.done.empty());
  EXPECT_EQ(kLoginPage, Request(Get("/"), "10.0.0.7")) << "the refused login made none";
}

// The status page links to the address the connection came in on, while the user may have
// typed the computer's name, or one listed in AllowedHosts.
TEST_F(RoutingTest, ABrowserThatTypedTheComputersNameStillWorks) {
  // The test rig's computer name is "studio"; names match without regard to letter case.
  const std::string byName = "Host: Studio:8080\r\n";
  // A login posted from the page reached by name passes, with a same-origin fetch and an Origin
  // naming this computer.
  EXPECT_EQ(kRedirect, Request("POST /check HTTP/1.1\r\n" + byName +
                               "Origin: http://studio:8080\r\nSec-Fetch-Site: same-origin\r\n"
                               "Content-Length: 26\r\n\r\nQLUName=QLUser&QLPPass=S/d"));
  EXPECT_EQ(0u, Request(Get("/Navigation", byName + "Sec-Fetch-Site: same-origin\r\n")).find(kStatusHead));
  // The status page links to the address, so the browser calls the command cross-site; it is
  // served because the Referer names this computer.
  EXPECT_EQ(kRedirect,
            Request(Get("/?c=5", kHost + "Sec-Fetch-Site: cross-site\r\nReferer: http://studio:8080/Navigation\r\n")));
  EXPECT_EQ(std::vector<std::string>{"action 5"}, player.done);

  EXPECT_EQ("", Request(Get("/?c=5", "Host: den.home\r\n")));
  // AllowedHosts is read again for each request, so the same command from den.home, refused a
  // moment before, now runs; the second recorded action shows it.
  settings.Update([](TSettings& s) { s.RemoteControl.AllowedHosts = "tv, den.home"; });
  EXPECT_EQ(kRedirect, Request(Get("/?c=5", "Host: den.home\r\n")));
  EXPECT_EQ(2u, player.done.size());
}

}  // namespace
