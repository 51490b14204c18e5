// The phone page's JSON API of the real Quorlin.exe over the loopback, against the substitute
// player: every call, the session and header rules, and the switch that turns it off.
#include "support/http_client.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>

#include "support/quorlin_fixture.h"
#include "support/remote_requests.h"
#include "support/wine_support.h"

namespace {

// Milliseconds to wait for the server to accept connections and for state changes.
constexpr DWORD kWait = 10000;
// The same text goes into the settings and into the login body, so the two always agree.
const std::string kPassword = "S%2Fd";

// status stays 0 when the answer is not an HTTP/1.1 response.
struct Reply {
  int status = 0;
  std::string headers, body;
};

// Text that does not start with "HTTP/1.1 " or has no blank line is put whole into body with
// status 0, so a failing test prints the raw answer.
Reply Split(const std::string& text) {
  Reply reply;
  const std::size_t end = text.find("\r\n\r\n");
  if (text.compare(0, 9, "HTTP/1.1 ") != 0 || end == std::string::npos) {
    reply.body = text;
    return reply;
  }
  // The three digits after the nine-character prefix: "HTTP/1.1 401 ..." gives 401.
  reply.status = std::atoi(text.substr(9, 3).c_str());
  // Headers keep the last header's CR LF (end + 2), so searches for a header ending in "\r\n" also
  // match the last one; the body starts after the four-byte blank line.
  reply.headers = text.substr(0, end + 2);
  reply.body = text.substr(end + 4);
  return reply;
}

class RemoteApiTest : public wt::QuorlinFixture {
 protected:
  void SetUp() override {
    wt::QuorlinFixture::SetUp();
    // A fatal failure in the base SetUp leaves nothing to set up.
    if (HasFatalFailure()) return;
    // 0 means no free port was found.
    port = wt::FreePort();
    ASSERT_NE(0, port);
    // Tests that need more settings call WriteSettings again, which writes the file anew.
    WriteSettings("");
    // The second title is ANSI: the bytes C1 E5 F2 E0 ("Beta" in Cyrillic in code page 1251).
    ASSERT_TRUE(folder.WriteFile("list.m3u",
                                 "#EXTM3U\r\n#EXTINF:185,A & <B>\r\nC:\\a.mp3\r\n#EXTINF:59,\xC1\xE5\xF2\xE0\r\nC:\\b.mp3\r\n"
                                 "#EXTINF:600,Third\r\nC:\\c.mp3\r\n"));
  }

  void WriteSettings(const std::string& more) {
    // WinAmpPath is the test folder; every [Hot Info] switch is False, and the text in more goes
    // after the remote settings.
    ASSERT_TRUE(folder.WriteFile("Quorlin.ini",
                                 "[Main]\r\nWinAmpPath=" + folder.Path() + "\r\nHideProgram=False\r\n"
                                 "WarningOnClose=False\r\nAutoSavePls=False\r\nLang=\r\n"
                                 "[Settings]\r\nWinampHdr=\"Winamp v1.x\"\r\n"
                                 "[Hot Info]\r\nShowWinampStatus=False\r\nShowInfoOnPlay=False\r\n"
                                 "ShowShuffleStatus=False\r\nShowRepeatStatus=False\r\nShowPrevNextTrackInfo=False\r\n" +
                                     wt::RemoteSettings(port, kPassword) + more));
  }

  bool StartBoth(bool withPlayer = true) {
    // The player gets list.m3u as its playlist; the quotes keep a folder path with spaces as one
    // argument.
    if (withPlayer && !wt::QuorlinFixture::StartPlayer("\"/playlist:" + folder.Path() + "list.m3u\"")) return false;
    if (!quorlin.Start(folder.Path() + "Quorlin.exe", "", folder.Path())) return false;
    // Ready once a new client can connect to the port within kWait; each attempt uses a client of
    // its own.
    return wt::WaitFor(
        [&] {
          wt::HttpClient probe;
          return probe.Connect(port);
        },
        kWait);
  }

  Reply Send(const std::string& text) { return Split(wt::Exchange(port, text)); }
  // Logs in through the API and keeps the session's cookie.
  Reply LogIn() {
    const std::string body = wt::LoginBody(kPassword);
    // The Content-Length is computed from the body actually sent.
    Reply reply = Send("POST /api/login HTTP/1.1\r\nHost: localhost\r\nContent-Length: " + std::to_string(body.size()) +
                       "\r\n\r\n" + body);
    const std::string mark = "Set-Cookie: QLSession=";
    const std::size_t at = reply.headers.find(mark);
    // The session is the 32 characters after the mark; without a Set-Cookie header the earlier
    // cookie stays.
    if (at != std::string::npos) cookie = reply.headers.substr(at + mark.size(), 32);
    return reply;
  }
  Reply Get(const std::string& path) {
    // The Cookie header is sent even when the cookie is still empty.
    return Send("GET " + path + " HTTP/1.1\r\nHost: localhost\r\nCookie: QLSession=" + cookie + "\r\n\r\n");
  }
  // The default extra line supplies the X-Quorlin header; passing "" drops it, which the tests
  // expect to be refused with 403.
  Reply Post(const std::string& path, const std::string& body, const std::string& extra = "X-Quorlin: 1\r\n") {
    return Send("POST " + path + " HTTP/1.1\r\nHost: localhost\r\nCookie: QLSession=" + cookie + "\r\n" + extra +
                "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " + std::to_string(body.size()) +
                "\r\n\r\n" + body);
  }
  // A number in the state's JSON, -1 when the key is missing.
  int StateNumber(const std::string& key) {
    const std::string body = Get("/api/state").body;
    const std::size_t at = body.find("\"" + key + "\":");
    // Skips the quote, the key, the quote and the colon (key.size() + 3); atoi stops at the first
    // non-digit, so "\"position\":3," gives 3.
    return at == std::string::npos ? -1 : std::atoi(body.c_str() + at + key.size() + 3);
  }

  // Chosen in SetUp; WriteSettings puts it into the settings.
  int port = 0;
  // Empty until LogIn finds a Set-Cookie header.
  std::string cookie;
};

TEST_F(RemoteApiTest, EveryCallReachesThePlayer) {
  ASSERT_TRUE(StartBoth());
  const Reply login = LogIn();
  ASSERT_EQ(200, login.status) << login.headers << login.body;
  EXPECT_NE(std::string::npos, login.headers.find("; Path=/; HttpOnly; SameSite=Strict\r\n"));
  ASSERT_EQ(32u, cookie.size());

  const Reply state = Get("/api/state");
  EXPECT_EQ(200, state.status);
  // The declared Content-Length must match the body actually received.
  EXPECT_NE(std::string::npos, state.headers.find("Content-Length: " + std::to_string(state.body.size()) + "\r\n"));
  // The player starts stopped at entry 1 of the three entries written in SetUp.
  EXPECT_EQ(0u, state.body.find("{\"status\":\"stopped\",\"position\":1,\"count\":3,\"title\":\"A & <B>\","))
      << state.body;
  EXPECT_NE(std::string::npos, state.body.find("\"volume\":78,\"shuffle\":false,\"repeat\":false,\"version\":\"2.091\""))
      << state.body;

  // offset counts from 0: offset 2 leaves only the third entry, n 3, although count asks for 5.
  const Reply list = Get("/api/playlist?offset=2&count=5");
  EXPECT_EQ("{\"total\":3,\"offset\":2,\"current\":1,\"shortened\":false,\"entries\":["
            "{\"n\":3,\"title\":\"Third\",\"length\":600}]}",
            list.body);

  EXPECT_EQ(200, Post("/api/command", "n=5").status);
  EXPECT_TRUE(PlayerReceived("WM_COMMAND 40048 0"));
  // Playing entry 3 is expected to reach the player as two messages, checked below.
  EXPECT_EQ(200, Post("/api/play", "n=3").status);
  EXPECT_TRUE(PlayerReceived("WM_USER 2 121"));
  EXPECT_TRUE(PlayerReceived("WM_COMMAND 40045 0"));
  EXPECT_EQ(3, StateNumber("position"));
  // The status value starts after the 11 characters of {"status":" and "playing" is 7 long.
  EXPECT_EQ("playing", Get("/api/state").body.substr(11, 7));
  EXPECT_EQ(600, StateNumber("length"));
  EXPECT_TRUE(wt::WaitFor([&] { return StateNumber("elapsed") >= 1; }, kWait)) << "the elapsed time runs";

  EXPECT_EQ(200, Post("/api/volume", "percent=50").status);
  const int volume = StateNumber("volume");
  EXPECT_LE(std::abs(volume - 50), 2) << volume << ": the player's step is 8 of 255";
  EXPECT_TRUE(PlayerReceived("WM_COMMAND 40059 0"));

  // Counted before the seek so only lines added by it count; a seek by 10 is expected to add
  // exactly two.
  const std::size_t forward = JournalCount("WM_COMMAND 40148 0");
  EXPECT_EQ(200, Post("/api/seek", "by=10").status);
  EXPECT_TRUE(wt::WaitFor([&] { return JournalCount("WM_COMMAND 40148 0") == forward + 2; }, kWait));

  EXPECT_EQ(200, Post("/api/timer", "timer=countdown&arm=1&minutes=30&action=20").status);
  EXPECT_NE(std::string::npos,
            Get("/api/state").body.find("\"countdown\":{\"armed\":true,\"minutes\":30},\"clock\":{\"armed\":false"));
  EXPECT_EQ(200, Post("/api/timer", "timer=countdown&arm=0").status);
  EXPECT_NE(std::string::npos, Get("/api/state").body.find("\"countdown\":{\"armed\":false"));

  // The test folder holds no macro file, which is answered 409 with an error code.
  const Reply macros = Post("/api/command", "n=22");
  EXPECT_EQ(409, macros.status);
  EXPECT_NE(std::string::npos, macros.body.find("\"error\":\"no_macro_file\""));

  EXPECT_EQ(200, Post("/api/logout", "").status);
  // After logout the same cookie is refused.
  EXPECT_EQ(401, Get("/api/state").status);
}

// The player's ANSI titles reach the browser as UTF-8, by the system's code page.
TEST_F(RemoteApiTest, AnsiTitlesArriveAsUtf8) {
  std::string expected;
  // The expected UTF-8 text depends on the code page the ANSI bytes are read in; on any other code
  // page GTEST_SKIP ends the test here.
  switch (GetACP()) {
    case 1251: expected = "\xD0\x91\xD0\xB5\xD1\x82\xD0\xB0"; break;
    case 1252: expected = "\xC3\x81\xC3\xA5\xC3\xB2\xC3\xA0"; break;
    default: GTEST_SKIP() << "code page " << GetACP();
  }
  ASSERT_TRUE(StartBoth());
  ASSERT_EQ(200, LogIn().status);
  EXPECT_NE(std::string::npos, Get("/api/playlist").body.find("{\"n\":2,\"title\":\"" + expected + "\""));
  EXPECT_EQ(200, Post("/api/play", "n=2").status);
  EXPECT_TRUE(wt::WaitFor([&] { return Get("/api/state").body.find("\"title\":\"" + expected + "\"") != std::string::npos; },
                          kWait));
}

TEST_F(RemoteApiTest, WithoutSessionOrHeaderNothingChanges) {
  ASSERT_TRUE(StartBoth());
  // A command before any login is refused with 401.
  EXPECT_EQ(401, Post("/api/command", "n=5").status) << "no session yet";
  ASSERT_EQ(200, LogIn().status);
  // A valid session without the X-Quorlin header is refused with 403.
  EXPECT_EQ(403, Post("/api/command", "n=5", "").status);
  EXPECT_EQ(403, Post("/api/timer", "timer=countdown&arm=1&minutes=30&action=4", "").status);
  // A foreign Origin is refused even with the header present.
  EXPECT_EQ(403, Post("/api/command", "n=5", "X-Quorlin: 1\r\nOrigin: http://evil.example\r\n").status);
  const std::string session = cookie;
  // A made-up cookie of the right length is refused with 401; the real one is restored after.
  cookie = std::string(32, 'a');
  EXPECT_EQ(401, Post("/api/command", "n=5").status);
  cookie = session;
  // The refused timer request left the countdown unarmed.
  EXPECT_NE(std::string::npos, Get("/api/state").body.find("\"countdown\":{\"armed\":false"));
  // The requests above were answered in turn: a command run by any of them would be journaled.
  EXPECT_EQ(0u, JournalCount("WM_COMMAND 40048"));
}

TEST_F(RemoteApiTest, NoPlayerIsToldAsAnError) {
  ASSERT_TRUE(StartBoth(false));
  ASSERT_EQ(200, LogIn().status);
  EXPECT_EQ(0u, Get("/api/state").body.find("{\"status\":\"not running\","));
  const Reply next = Post("/api/command", "n=5");
  EXPECT_EQ(409, next.status);
  EXPECT_NE(std::string::npos, next.body.find("\"error\":\"not_running\""));
  EXPECT_EQ(nullptr, FindWindowA("#32770", nullptr)) << "no box on the computer for the phone's error";
}

TEST_F(RemoteApiTest, SwitchedOffThePathsAnswerAsAnUnknownPath) {
  // The line is appended to the settings written anew, after the remote settings.
  WriteSettings("PhonePage=False\r\n");
  ASSERT_TRUE(StartBoth(false));
  // With the page off, the phone page, the API and an unknown path all get the same answer, byte
  // for byte.
  for (const char* path : {"/m", "/api/state", "/nothing"})
    EXPECT_EQ(wt::LoginPageResponse(false), wt::Exchange(port, wt::GetRequest(path))) << path;
  const std::string body = wt::LoginBody(kPassword);
  // A correct login is answered the same way, so no session can be had.
  EXPECT_EQ(wt::LoginPageResponse(false),
            wt::Exchange(port, "POST /api/login HTTP/1.1\r\nHost: localhost\r\nContent-Length: " +
                                   std::to_string(body.size()) + "\r\n\r\n" + body));
}

TEST_F(RemoteApiTest, ThePhonePageIsServedWhole) {
  ASSERT_TRUE(StartBoth(false));
  // The page itself is sent without any session.
  const Reply page = Send(wt::GetRequest("/m"));
  EXPECT_EQ(200, page.status);
  EXPECT_NE(std::string::npos, page.headers.find("Content-Type: text/html; charset=utf-8\r\n"));
  EXPECT_NE(std::string::npos, page.headers.find("Content-Length: " + std::to_string(page.body.size()) + "\r\n"));
  EXPECT_EQ(0u, page.body.find("<!DOCTYPE html>"));
  // The body ends exactly with "</html>\n", 8 bytes, so nothing was cut off or added after it.
  EXPECT_EQ(page.body.size() - 8, page.body.rfind("</html>\n"));
}

}  // namespace
