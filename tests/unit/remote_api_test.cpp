// The phone page and the JSON API: sessions, the X-Quorlin rule, the routes, their JSON, their
// bounds and errors, and the switch that turns them off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/base64.h"
#include "remote/phone_page.h"
#include "remote/remote_ctrl.h"
#include "remote_doubles.h"
#include "remote_page_texts.h"
#include "settings/settings.h"

using namespace remote_test;

namespace {

// Drives the request handler end to end with raw HTTP text, each request carrying the Host line in
// kHost. The fixture sets the remote-control settings and the player double's playlist, sends
// requests through HandleRequest on a test connection, and splits each response into status,
// header lines and body. A session comes from LogIn, which posts the form body with no cookie and
// no custom header. Get and Post then carry that session's cookie, and Post also adds the custom
// header unless told otherwise. Tests share the fixture's clock, session table and player double,
// so each step depends on the state the steps before it left.
const std::string kHost = "Host: 192.168.1.5:8080\r\n";
// The password goes here in plain form while SetUp stores it through Base64Encode, so a login
// passes only if the handler matches the form value against the encoded setting. Its 26 bytes are
// the Content-Length the raw /check and /api/login requests state.
const std::string kLoginBody = "QLUName=QLUser&QLPPass=S/d";
// The token the fixture's generator makes first.
const std::string kFirstToken = "000102030405060708090a0b0c0d0e0f";

struct Answer {
  int status = 0;
  std::string headers;  // the header lines, each ending in CR LF
  std::string body;
  // Appending CR LF makes the whole line match, so "Content-Length: 11" cannot match a longer
  // "Content-Length: 110".
  bool Has(const std::string& line) const { return headers.find(line + "\r\n") != std::string::npos; }
};

// Splits a whole response; a response without a status line has status 0.
Answer Parse(const std::string& text) {
  Answer answer;
  const std::string prefix = "HTTP/1.1 ";
  const std::size_t end = text.find("\r\n\r\n");
  // The older pages end their header in LF CR LF after the Server line, so the tests do not parse
  // those responses; they compare the raw text from Send instead.
  if (text.compare(0, prefix.size(), prefix) != 0 || end == std::string::npos) {
    answer.body = text;
    return answer;
  }
  answer.status = std::stoi(text.substr(prefix.size(), 3));
  // The length runs from the first CR LF to the blank line and keeps the last header's CR LF. For
  // "HTTP/1.1 200 OK\r\nA: b\r\n\r\n" the first CR LF is at 15 and end is 21, so substr(17, 6)
  // gives "A: b\r\n".
  answer.headers = text.substr(text.find("\r\n") + 2, end - text.find("\r\n"));
  answer.body = text.substr(end + 4);
  return answer;
}

// RemoteRig supplies the settings, player double, session table, clock, context and TestConnection
// used here, and SetUp fills them in before each test.
class ApiTest : public ::testing::Test, protected RemoteRig {
 protected:
  void SetUp() override {
    // TimeOut is in minutes: the expiry test moves the clock 5 * 60000 ms for it. PhonePage
    // switches the page and the API on, and the last test turns it off.
    settings.Update([](TSettings& s) {
      s.RemoteControl.UserName = "QLUser";
      s.RemoteControl.Password = Base64Encode("S/d");
      s.RemoteControl.TimeOut = 5;
      s.RemoteControl.PhonePage = true;
    });
    // Three entries: a 185-second title, a stream marked -1 whose title is high bytes, and a
    // 61-second title with quotes that the JSON must escape.
    player.playlist = "#EXTM3U\r\n#EXTINF:185,Alpha\r\na.mp3\r\n#EXTINF:-1,\xC1\xE5\xF2\xE0\r\nb.mp3\r\n"
                      "#EXTINF:61,Gamma \"G\"\r\nc.mp3\r\n";
  }

  // Returns the raw response text. peer is the client address, which the login throttle counts
  // failures by.
  std::string Send(const std::string& text, const std::string& peer = "192.168.1.20") {
    Connection connection = TestConnection();
    connection.peer = peer;
    return HandleRequest(text, connection, context).text;
  }
  Answer Request(const std::string& text, const std::string& peer = "192.168.1.20") {
    return Parse(Send(text, peer));
  }
  // A request as the phone page sends it: the session's cookie and, for a POST, the header.
  Answer Get(const std::string& path, const std::string& token = kFirstToken) {
    return Request("GET " + path + " HTTP/1.1\r\n" + kHost + "Cookie: QLSession=" + token + "\r\n\r\n");
  }
  // extra replaces the custom header, and passing "" leaves it out, which the refusal tests rely
  // on. Content-Length is computed from the body, so an empty body sends 0.
  Answer Post(const std::string& path, const std::string& body, const std::string& extra = "X-Quorlin: 1\r\n",
              const std::string& token = kFirstToken) {
    return Request("POST " + path + " HTTP/1.1\r\n" + kHost + "Cookie: QLSession=" + token + "\r\n" + extra +
                   "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                   std::to_string(body.size()) + "\r\n\r\n" + body);
  }
  // No cookie and no custom header are sent: the login route accepts the bare form body. The first
  // successful login in a test sets kFirstToken.
  Answer LogIn(const std::string& body = kLoginBody, const std::string& peer = "192.168.1.20") {
    return Request("POST /api/login HTTP/1.1\r\n" + kHost + "Content-Length: " + std::to_string(body.size()) +
                       "\r\n\r\n" + body,
                   peer);
  }

};

// Content-Length 11 is the length of {"ok":true}. After log-out the same token is refused, so the
// session is ended on the server and not only emptied in the browser's cookie.
TEST_F(ApiTest, LogInGivesAStrictHttpOnlyCookieAndLogOutEndsIt) {
  const Answer answer = LogIn();
  EXPECT_EQ(200, answer.status);
  EXPECT_EQ("{\"ok\":true}", answer.body);
  EXPECT_TRUE(answer.Has("Set-Cookie: QLSession=" + kFirstToken + "; Path=/; HttpOnly; SameSite=Strict"))
      << answer.headers;
  EXPECT_TRUE(answer.Has("Content-Type: application/json; charset=utf-8"));
  EXPECT_TRUE(answer.Has("Content-Length: 11"));
  EXPECT_EQ(200, Get("/api/state").status);
  EXPECT_EQ(401, Request("GET /api/state HTTP/1.1\r\n" + kHost + "\r\n").status) << "no cookie";

  const Answer out = Post("/api/logout", "");
  EXPECT_EQ(200, out.status);
  EXPECT_TRUE(out.Has("Set-Cookie: QLSession=; Path=/; Max-Age=0; HttpOnly; SameSite=Strict"));
  EXPECT_EQ(401, Get("/api/state").status);
}

TEST_F(ApiTest, AFailedLogInIsCountedWithTheLoginPagesThrottle) {
  // Five wrong passwords lock the address. The sixth try is then refused with 429 even with the
  // right password.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(401, LogIn("QLUName=QLUser&QLPPass=nope").status);
  const Answer locked = LogIn();
  EXPECT_EQ(429, locked.status);
  EXPECT_NE(std::string::npos, locked.body.find("\"error\":\"locked\""));
  // No session was made by the refused login.
  EXPECT_EQ(0u, sessions.Size());
  // The form page's login from the same address is refused as well: one throttle for both.
  EXPECT_EQ(remote_texts::kFailedLoginPage,
            Send("POST /check HTTP/1.1\r\n" + kHost + "Content-Length: 26\r\n\r\n" + kLoginBody)
                .substr(std::string("HTTP/1.1 200 OK\r\nServer: Quorlin Remote server\n\r\n").size()));
  EXPECT_EQ(200, LogIn(kLoginBody, "192.168.1.21").status) << "another address is not affected";
  // 2000 ms is the first lock length the login table tests expect, so the right login passes once
  // the clock reaches it.
  clock += 2000;
  EXPECT_EQ(200, LogIn().status);
}

// Each use restarts the five minutes. Two waits of one millisecond under five minutes both pass,
// but a full five minutes after the last use gives 401.
TEST_F(ApiTest, ASessionExpiresTimeOutAfterItsLastUseAndIsNotAnAddressLogin) {
  LogIn();
  clock += 5 * 60000 - 1;
  EXPECT_EQ(200, Get("/api/state").status);
  clock += 5 * 60000 - 1;
  EXPECT_EQ(200, Get("/api/state").status);
  clock += 5 * 60000;
  EXPECT_EQ(401, Get("/api/state").status);
  // The session serves the API alone: the specified pages still want their own login.
  LogIn();
  // The form pages ignore the API session cookie and still serve their login page. The older
  // page's header line is stripped before comparing.
  EXPECT_EQ(remote_texts::kLoginPage,
            Send("GET /Navigation HTTP/1.1\r\n" + kHost + "Cookie: QLSession=" + kFirstToken + "\r\n\r\n")
                .substr(std::string("HTTP/1.1 200 OK\r\nServer: Quorlin Remote server\n\r\n").size()));
}

// Every changing POST needs the session and the header; without either it changes nothing.
TEST_F(ApiTest, AChangeWithoutHeaderOrSessionChangesNothing) {
  LogIn();
  // Each route gets a valid body, so a refusal can come only from the missing header or the
  // missing session.
  const std::pair<std::string, std::string> changes[] = {
      {"/api/command", "n=5"},      {"/api/play", "n=2"},  {"/api/volume", "percent=10"},
      {"/api/seek", "by=10"},       {"/api/timer", "timer=countdown&arm=1&minutes=5&action=4"},
      {"/api/logout", ""},
  };
  for (const auto& c : changes) {
    // A missing or wrong header value is 403 even with a valid session. A right header with a
    // token no session holds is 401.
    EXPECT_EQ(403, Post(c.first, c.second, "").status) << c.first << " without the header";
    EXPECT_EQ(403, Post(c.first, c.second, "X-Quorlin: yes\r\n").status) << c.first << " with another value";
    EXPECT_EQ(401, Post(c.first, c.second, "X-Quorlin: 1\r\n", "ffffffffffffffffffffffffffffffff").status)
        << c.first << " with a wrong session";
  }
  EXPECT_TRUE(player.done.empty());
  EXPECT_EQ(200, Get("/api/state").status) << "the session survived every refused log-out";
  // A request from another site is refused before anything else.
  const Answer cross = Post("/api/command", "n=5", "X-Quorlin: 1\r\nOrigin: http://evil.example\r\n");
  EXPECT_EQ(403, cross.status);
  EXPECT_NE(std::string::npos, cross.body.find("\"forbidden\""));
  // A foreign Host on a plain GET is refused the same way, even with a valid cookie.
  EXPECT_EQ(403, Request("GET /api/state HTTP/1.1\r\nHost: evil.example\r\nCookie: QLSession=" + kFirstToken +
                         "\r\n\r\n").status);
  EXPECT_TRUE(player.done.empty());
}

TEST_F(ApiTest, StateTellsThePlayerInJson) {
  LogIn();
  // Position is zero-based on the player and one-based in the JSON, so 1 shows as 2. Repeat 1
  // becomes true.
  player.position = 1;
  player.title = "\xC1\xE5\xF2\xE0 \"2\"";
  player.shuffle = 0x100;  // only the low byte counts
  player.repeat = 1;
  // Read in the order countdown armed, clock armed, countdown minutes, clock time and the shared
  // action, as the expected JSON shows.
  player.timers = {true, false, 30, "07:15", 20};
  const Answer answer = Get("/api/state");
  EXPECT_EQ(200, answer.status);
  // The title's quotes come back escaped with backslashes and its high bytes as the different
  // bytes shown, so the JSON carries re-encoded text rather than the player's bytes.
  EXPECT_EQ(
      "{\"status\":\"playing\",\"position\":2,\"count\":3,\"title\":\"\xD0\x91\xD0\xB5\xD1\x82\xD0\xB0 \\\"2\\\"\","
      "\"elapsed\":42,\"length\":185,\"volume\":78,\"shuffle\":false,\"repeat\":true,\"version\":\"2.091\","
      "\"canSeek\":true,\"timers\":{\"countdown\":{\"armed\":true,\"minutes\":30},"
      "\"clock\":{\"armed\":false,\"time\":\"07:15\"},\"action\":20}}",
      answer.body);
  EXPECT_TRUE(answer.Has("Cache-Control: no-store"));

  // Each case checks one fragment by substring, leaving the other fields free. Fields set in one
  // case stay for the next, and position stays 1 throughout.
  const struct {
    PlayerState state;
    int32_t length, played, seconds;
    std::string has;
  } cases[] = {
      {PlayerState::Paused, 3, 42000, 185, "\"status\":\"paused\""},
      {PlayerState::Stopped, 3, 0, 185, "\"canSeek\":false"},
      {PlayerState::Playing, 3, -1, -1, "\"elapsed\":null,\"length\":null"},
      {PlayerState::Playing, 0, 0, -1, "\"position\":0,\"count\":0,\"title\":\"\""},
      {PlayerState::NotRunning, 3, 0, 0,
       "{\"status\":\"not running\",\"position\":0,\"count\":0,\"title\":\"\",\"elapsed\":null,\"length\":null,"
       "\"volume\":0,\"shuffle\":false,\"repeat\":false,\"version\":\"\",\"canSeek\":false,"},
  };
  for (const auto& c : cases) {
    player.state = c.state;
    player.length = c.length;
    player.playedMs = c.played;
    player.trackSeconds = c.seconds;
    const std::string body = Get("/api/state").body;
    EXPECT_NE(std::string::npos, body.find(c.has)) << body;
  }
}

TEST_F(ApiTest, PlaylistComesInBoundedPages) {
  LogIn();
  player.position = 2;
  // Player position 2 shows as current 3, and each entry carries its one-based n and its length in
  // seconds.
  EXPECT_EQ(
      "{\"total\":3,\"offset\":0,\"current\":3,\"shortened\":false,\"entries\":["
      "{\"n\":1,\"title\":\"Alpha\",\"length\":185},{\"n\":2,\"title\":\"\xD0\x91\xD0\xB5\xD1\x82\xD0\xB0\","
      "\"length\":-1},{\"n\":3,\"title\":\"Gamma \\\"G\\\"\",\"length\":61}]}",
      Get("/api/playlist").body);
  EXPECT_EQ("{\"total\":3,\"offset\":1,\"current\":3,\"shortened\":false,\"entries\":["
            "{\"n\":2,\"title\":\"\xD0\x91\xD0\xB5\xD1\x82\xD0\xB0\",\"length\":-1}]}",
            Get("/api/playlist?offset=1&count=1").body);
  // An offset past the end is still 200: it has no entries and echoes the offset.
  EXPECT_EQ("{\"total\":3,\"offset\":7,\"current\":3,\"shortened\":false,\"entries\":[]}",
            Get("/api/playlist?offset=7").body);
  // count must lie in 1 to 500, and offset must be a non-negative number that fits. Anything else,
  // an empty value included, is 400.
  for (const char* bad : {"?count=0", "?count=501", "?offset=-1", "?offset=x", "?count=", "?offset=99999999999"})
    EXPECT_EQ(400, Get(std::string("/api/playlist") + bad).status) << bad;
  EXPECT_EQ(200, Get("/api/playlist?count=500").status);

  player.playlistReadable = false;
  // An unreadable playlist file is a conflict, 409, not an empty list.
  EXPECT_EQ(409, Get("/api/playlist").status);
}

TEST_F(ApiTest, PlaylistKeepsThePageBounds) {
  LogIn();
  std::string file;
  // The loop runs kPlaylistEntryLimit + 1 times, giving one entry past the limit, and the
  // long-titled entry follows it.
  for (int64_t i = 0; i <= kPlaylistEntryLimit; ++i) file += "#EXTINF:1,t\n";
  player.playlist = file + "#EXTINF:1," + std::string(2000, 'x') + "\n";
  const std::string body = Get("/api/playlist?offset=49999&count=5").body;
  // total stops at the limit, 50000, with shortened true. Offset 49999 returns the last kept
  // entry, number 50000.
  EXPECT_EQ(0u, body.find("{\"total\":50000,\"offset\":49999,\"current\":1,\"shortened\":true,\"entries\":["
                          "{\"n\":50000,")) << body.substr(0, 200);
  player.playlist = "#EXTINF:1," + std::string(2000, 'x') + "\n";
  // A 2000-byte title comes back cut to kPlaylistTitleLimit bytes.
  EXPECT_NE(std::string::npos, Get("/api/playlist").body.find("\"" + std::string(kPlaylistTitleLimit, 'x') + "\""));
}

TEST_F(ApiTest, CommandsRunByNumberAndTellWhatStoodInTheWay) {
  LogIn();
  const struct {
    std::string body;
    int status;
    std::vector<std::string> done;
  } cases[] = {
      {"n=5", 200, {"action 5"}},   {"n=22", 200, {"action 22"}}, {"n=1", 200, {"action 1"}},
      {"n=0", 400, {}},             {"n=23", 400, {}},            {"n=abc", 400, {}},
      {"n=5x", 400, {}},            {"", 400, {}},                {"x=1&n=12", 200, {"action 12"}},
  };
  for (const auto& c : cases) {
    player.done.clear();
    EXPECT_EQ(c.status, Post("/api/command", c.body).status) << c.body;
    EXPECT_EQ(c.done, player.done) << c.body;
  }
  // With the player not running most commands are 409 not_running. 1, 16 and 22 still run.
  player.state = PlayerState::NotRunning;
  player.done.clear();
  const Answer stopped = Post("/api/command", "n=5");
  EXPECT_EQ(409, stopped.status);
  EXPECT_NE(std::string::npos, stopped.body.find("\"error\":\"not_running\""));
  // Play and Run start the player; the macros need none.
  for (const char* n : {"n=1", "n=16", "n=22"}) EXPECT_EQ(200, Post("/api/command", n).status) << n;
  EXPECT_EQ((std::vector<std::string>{"action 1", "action 16", "action 22"}), player.done);
  // The state is still NotRunning here, so this 409 is about the missing macro file only.
  player.macroFile = false;
  const Answer noMacros = Post("/api/command", "n=22");
  EXPECT_EQ(409, noMacros.status);
  EXPECT_NE(std::string::npos, noMacros.body.find("\"error\":\"no_macro_file\""));
}

TEST_F(ApiTest, PlayVolumeAndSeek) {
  LogIn();
  // Seeks move in 5-second steps to the nearest multiple. by=12 gives two steps, by=-7 one back,
  // and by=2 none. by and to together, neither of them, or a huge by give 400.
  const struct {
    std::string path, body;
    int status;
    std::vector<std::string> done;
  } cases[] = {
      {"/api/play", "n=3", 200, {"track 3"}},
      {"/api/play", "n=4", 400, {}},
      {"/api/play", "n=0", 400, {}},
      {"/api/volume", "percent=84", 200, {"volume up", "volume up"}},
      // 84 down to 50 in steps of 3 passes it at 48, one nearer at 51: back up once.
      {"/api/volume", "percent=50", 200, std::vector<std::string>(12, "volume down")},
      {"/api/volume", "percent=101", 400, {}},
      {"/api/volume", "percent=-1", 400, {}},
      {"/api/seek", "by=12", 200, {"seek +5", "seek +5"}},
      {"/api/seek", "by=-7", 200, {"seek -5"}},
      {"/api/seek", "by=2", 200, {}},
      {"/api/seek", "to=60", 200, std::vector<std::string>(4, "seek +5")},  // from 42 s: 18 s, nearest 20
      {"/api/seek", "by=1&to=2", 400, {}},
      {"/api/seek", "", 400, {}},
      {"/api/seek", "by=999999", 400, {}},
  };
  // Cases run in order on one double, so each volume case starts where the one before left it.
  // From 78, percent=84 is two steps of 3 up.
  for (const auto& c : cases) {
    player.done.clear();
    EXPECT_EQ(c.status, Post(c.path, c.body).status) << c.path << " " << c.body;
    std::vector<std::string> expected = c.done;
    // From 84, twelve steps down reach 48, two under 50, while 51 is one over. So the handler
    // steps back up once, which is why the volume ends at 51.
    if (c.body == "percent=50") expected.push_back("volume up");
    EXPECT_EQ(expected, player.done) << c.path << " " << c.body;
  }
  EXPECT_EQ(51, player.volume);
  player.trackSeconds = -1;
  // trackSeconds -1 marks a stream.
  EXPECT_EQ(409, Post("/api/seek", "to=10").status) << "a stream has nowhere to seek to";
  player.state = PlayerState::NotRunning;
  // Each route gets a body that would otherwise pass, so the 409 comes from the stopped player
  // alone.
  for (const char* path : {"/api/play", "/api/volume", "/api/seek"})
    EXPECT_EQ(409, Post(path, std::string(path) == "/api/volume" ? "percent=5" : path == std::string("/api/seek") ? "by=5" : "n=1").status) << path;
}

TEST_F(ApiTest, TimersAreArmedWithTheirValuesOrDisarmed) {
  LogIn();
  const struct {
    std::string body;
    int status;
    std::vector<std::string> done;
  } cases[] = {
      {"timer=countdown&arm=1&minutes=15&action=20", 200, {"countdown 15 action 20"}},
      {"timer=clock&arm=1&time=23:05&action=4", 200, {"clock 23:05 action 4"}},
      {"timer=clock&arm=0", 200, {"disarm clock"}},
      {"timer=countdown&arm=0", 200, {"disarm countdown"}},
      {"timer=countdown&arm=1&minutes=0&action=4", 400, {}},
      {"timer=countdown&arm=1&minutes=10081&action=4", 400, {}},
      {"timer=countdown&arm=1&minutes=5&action=21", 400, {}},
      {"timer=countdown&arm=1&minutes=5", 400, {}},
      {"timer=clock&arm=1&time=24:00&action=4", 400, {}},
      {"timer=clock&arm=1&time=12:60&action=4", 400, {}},
      {"timer=clock&arm=1&time=7:05&action=4", 400, {}},
      {"timer=clock&arm=1&time=07%3A05&action=4", 200, {"clock 07:05 action 4"}},
      {"timer=egg&arm=1", 400, {}},
      {"timer=clock", 400, {}},
  };
  for (const auto& c : cases) {
    player.done.clear();
    EXPECT_EQ(c.status, Post("/api/timer", c.body).status) << c.body;
    EXPECT_EQ(c.done, player.done) << c.body;
  }
  // The state then shows the clock as the last accepted case armed it.
  EXPECT_NE(std::string::npos, Get("/api/state").body.find("\"clock\":{\"armed\":true,\"time\":\"07:05\"}"));
  player.timersStart = false;
  // When the timers cannot be started, the route answers 503 and not 400.
  EXPECT_EQ(503, Post("/api/timer", "timer=countdown&arm=1&minutes=5&action=4").status);
}

TEST_F(ApiTest, PathsMethodsAndThePage) {
  LogIn();
  // "/api" alone is unknown. A known route with the wrong method is 405, and GET on a POST route
  // lists Allow: POST. Nothing runs on any of them.
  EXPECT_EQ(404, Get("/api/nothing").status);
  EXPECT_EQ(404, Get("/api").status);
  EXPECT_EQ(405, Post("/api/state", "").status);
  const Answer getCommand = Get("/api/command?n=5");
  EXPECT_EQ(405, getCommand.status);
  EXPECT_TRUE(getCommand.Has("Allow: POST"));
  EXPECT_EQ(405, Request("GET /api/login HTTP/1.1\r\n" + kHost + "\r\n").status);
  EXPECT_TRUE(player.done.empty());

  // The page needs no session: it asks for one itself.
  for (const char* path : {"/m", "/m/", "/m?lang=ru"}) {
    const Answer page = Request("GET " + std::string(path) + " HTTP/1.1\r\n" + kHost + "\r\n");
    EXPECT_EQ(200, page.status) << path;
    EXPECT_EQ(PhonePageText(), page.body);
    EXPECT_TRUE(page.Has("Content-Type: text/html; charset=utf-8"));
    EXPECT_TRUE(page.Has("Content-Length: " + std::to_string(PhonePageText().size())));
    EXPECT_NE(std::string::npos, page.headers.find("default-src 'none'"));
  }
  // HEAD gets the page's headers and length but no body.
  const Answer head = Request("HEAD /m HTTP/1.1\r\n" + kHost + "\r\n");
  EXPECT_EQ(200, head.status);
  EXPECT_EQ("", head.body);
  EXPECT_TRUE(head.Has("Content-Length: " + std::to_string(PhonePageText().size())));
  EXPECT_EQ(405, Request("POST /m HTTP/1.1\r\n" + kHost + "\r\n").status);
  // HEAD on an API route is refused like GET on a POST route.
  const Answer headApi = Request("HEAD /api/command HTTP/1.1\r\n" + kHost + "\r\n");
  EXPECT_EQ(405, headApi.status);
  EXPECT_EQ("", headApi.body) << "a HEAD answer never has a body";
  // The page itself is 403 for a foreign Host, even though it needs no session.
  EXPECT_EQ(403, Request("GET /m HTTP/1.1\r\nHost: evil.example\r\n\r\n").status);
}

// Off, "/m" and "/api/" are paths like any other the server does not know.
TEST_F(ApiTest, SwitchedOffThePathsAnswerAsUnknownPaths) {
  settings.Update([](TSettings& s) { s.RemoteControl.PhonePage = false; });
  const std::string header = "HTTP/1.1 200 OK\r\nServer: Quorlin Remote server\n\r\n";
  // Four switched-off paths plus one that never existed, so their answers can be compared with an
  // ordinary unknown path.
  const std::string paths[] = {"/m", "/m/", "/api/state", "/api/login", "/nowhere"};
  for (const std::string& path : paths)
    EXPECT_EQ(header + remote_texts::kLoginPage, Send("GET " + path + " HTTP/1.1\r\n" + kHost + "\r\n")) << path;
  EXPECT_EQ(header + remote_texts::kLoginPage, Send("POST /api/login HTTP/1.1\r\n" + kHost +
                                                     "Content-Length: 26\r\n\r\n" + kLoginBody));
  // POST /api/login is not handled while switched off, so no session appears.
  EXPECT_EQ(0u, sessions.Size());
  // The form login logs this peer address in. From then on the unknown path and the switched-off
  // ones answer with the bare header and an empty body.
  Send("POST /check HTTP/1.1\r\n" + kHost + "Content-Length: 26\r\n\r\n" + kLoginBody);
  for (const std::string& path : paths)
    EXPECT_EQ(header, Send("GET " + path + " HTTP/1.1\r\n" + kHost + "\r\n")) << path;
  // Even a POST with the custom header reaches no action while the page is off.
  EXPECT_EQ(header, Send("POST /api/command HTTP/1.1\r\n" + kHost + "X-Quorlin: 1\r\nContent-Length: 3\r\n\r\nn=5"));
  EXPECT_TRUE(player.done.empty());
}

}  // namespace
