// The web remote of the real Quorlin.exe over the loopback, beside the substitute player.
#include "support/http_client.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "quorlin_wire.h"
#include "remote/pages.h"
#include "remote_doubles.h"
#include "support/quorlin_fixture.h"
#include "support/remote_requests.h"
#include "support/wine_support.h"

namespace {

constexpr DWORD kWait = 10000;
// The password is stored as the browser sends it, escaped: "S/d" arrives as "S%2Fd".
const std::string kPassword = "S%2Fd";
const std::string kLoginBody = wt::LoginBody(kPassword);

// The shared fixture, with the remote on at a free port, a three-entry playlist for the player
// and Quorlin started only once its port answers.
class RemoteTest : public wt::QuorlinFixture {
 protected:
  void SetUp() override {
    wt::QuorlinFixture::SetUp();
    if (HasFatalFailure()) return;
    port = wt::FreePort();
    ASSERT_NE(0, port);
    ASSERT_TRUE(folder.WriteFile("Quorlin.ini",
                                 "[Main]\r\nWinAmpPath=" + folder.Path() + "\r\nHideProgram=False\r\n"
                                 "WarningOnClose=False\r\nAutoSavePls=False\r\nLang=\r\n"
                                 "[Settings]\r\nWinampHdr=\"Winamp v1.x\"\r\n"
                                 "[Hot Info]\r\nShowWinampStatus=False\r\nShowInfoOnPlay=False\r\n"
                                 "ShowShuffleStatus=False\r\nShowRepeatStatus=False\r\nShowPrevNextTrackInfo=False\r\n" +
                                     wt::RemoteSettings(port, kPassword)));
    ASSERT_TRUE(folder.WriteFile("list.m3u",
                                 "#EXTM3U\r\n#EXTINF:185,A & <B>\r\nC:\\a.mp3\r\n#EXTINF:59,Second\r\nC:\\b.mp3\r\n"
                                 "#EXTINF:600,Third\r\nC:\\c.mp3\r\n"));
  }

  bool StartPlayer() {
    return wt::QuorlinFixture::StartPlayer("\"/playlist:" + folder.Path() + "list.m3u\"") != nullptr;
  }

  // Starts Quorlin and waits until its port answers.
  bool StartQuorlin() {
    if (!quorlin.Start(folder.Path() + "Quorlin.exe", "", folder.Path())) return false;
    return wt::WaitFor(
        [&] {
          wt::HttpClient probe;
          return probe.Connect(port);
        },
        kWait);
  }

  std::string Request(const std::string& text, const char* source = "127.0.0.1") {
    return wt::Exchange(port, text, source);
  }
  std::string LogIn(const char* source = "127.0.0.1") { return Request(wt::LoginRequest(kPassword), source); }

  // The pages as the player's state makes them: stopped at the first of the three entries.
  remote_test::PlayerViewDouble StateOfThePlayer() {
    remote_test::PlayerViewDouble state;
    state.status = 0;
    state.length = 3;
    state.volume = 78;  // the player's 200 of 255
    state.title = "A & <B>";
    state.playlist = folder.ReadFile("winamp.m3u");
    return state;
  }
  std::string Expected(void (*page)(Connection&, PlayerView&, const std::string&)) {
    remote_test::PlayerViewDouble state = StateOfThePlayer();
    remote_test::RecordingConnection s;
    s.local = "127.0.0.1";
    page(s, state, std::to_string(port));
    return wt::kRemoteHeader + s.sent;
  }

  int port = 0;
};

TEST_F(RemoteTest, PagesShowThePlayersStateAndCommandsReachIt) {
  ASSERT_TRUE(StartPlayer());
  ASSERT_TRUE(StartQuorlin());
  EXPECT_EQ(wt::LoginPageResponse(false), Request(wt::GetRequest("/Navigation")));
  EXPECT_EQ(wt::LoginPageResponse(true), Request(wt::LoginRequest("wrong")));
  EXPECT_EQ(wt::kRemoteHeader + wt::kRemoteRedirect, LogIn());

  std::string frameset = Request(wt::GetRequest("/"));
  EXPECT_EQ(0u, frameset.find(wt::kRemoteHeader + "<html><head><title>Quorlin > Connected to : ")) << frameset;
  EXPECT_NE(std::string::npos, frameset.find("<frame name=\"rright\" src=\"Info\">"));

  EXPECT_EQ(Expected(SendStatusPage), Request(wt::GetRequest("/Navigation")));
  std::string info = Request(wt::GetRequest("/Info"));
  ASSERT_TRUE(folder.Exists("winamp.m3u"));
  EXPECT_EQ(Expected(SendPlaylistPage), info);
  EXPECT_NE(std::string::npos, info.find("<b><a target=\"_top\" href=\"http://127.0.0.1:" + std::to_string(port) +
                                         "/?c=1&n=1\">1. A &amp; &lt;B&gt; (3:05)</a></b><br>\r\n"));

  EXPECT_EQ(wt::kRemoteHeader + wt::kRemoteRedirect, Request(wt::GetRequest("/?c=5")));
  EXPECT_TRUE(PlayerReceived("WM_COMMAND 40048 0"));
  EXPECT_EQ(wt::kRemoteHeader + wt::kRemoteRedirect, Request(wt::GetRequest("/?c=18")));
  EXPECT_TRUE(PlayerReceived("WM_COMMAND 40058 0"));

  std::string track = Request(wt::GetRequest("/?c=1&n=3"));
  EXPECT_TRUE(PlayerReceived("WM_USER 2 121"));
  EXPECT_TRUE(PlayerReceived("WM_COMMAND 40045 0"));
  EXPECT_EQ(0u, track.find(wt::kRemoteHeader + "<html><head>"));
  EXPECT_EQ(track.size() - wt::kRemoteRedirect.size(), track.rfind(wt::kRemoteRedirect));
  EXPECT_NE(std::string::npos, track.find("<b><a target=\"_top\" href=\"http://127.0.0.1:" + std::to_string(port) +
                                          "/?c=1&n=3\">3. Third (10:00)</a></b>"));
}

TEST_F(RemoteTest, ALoginHoldsOnlyForTheAddressThatLoggedIn) {
  ASSERT_TRUE(StartPlayer());
  ASSERT_TRUE(StartQuorlin());
  EXPECT_EQ(wt::kRemoteHeader + wt::kRemoteRedirect, LogIn("127.0.0.1"));
  EXPECT_EQ(wt::LoginPageResponse(false), Request(wt::GetRequest("/?c=5"), "127.0.0.2"));
  EXPECT_EQ(wt::LoginPageResponse(false), Request(wt::GetRequest("/"), "127.0.0.2"));
  EXPECT_NE(wt::LoginPageResponse(false), Request(wt::GetRequest("/"), "127.0.0.1"));
  EXPECT_EQ(std::string::npos, folder.ReadFile("journal.txt").find("WM_COMMAND 40048"));
}

TEST_F(RemoteTest, ABodySentAfterItsHeaderLogsIn) {
  ASSERT_TRUE(StartQuorlin());
  wt::HttpClient browser;
  ASSERT_TRUE(browser.Connect(port));
  ASSERT_TRUE(browser.Send(wt::LoginHeader(kLoginBody.size())));
  Sleep(200);
  ASSERT_TRUE(browser.Send(kLoginBody));
  EXPECT_EQ(wt::kRemoteHeader + wt::kRemoteRedirect, browser.ReadToClose());
  EXPECT_NE(wt::LoginPageResponse(false), Request(wt::GetRequest("/")));
}

TEST_F(RemoteTest, IdleHalfSentAndClosedConnectionsDoNotDisturbOthers) {
  ASSERT_TRUE(StartQuorlin());
  wt::HttpClient idle[3], halfSent[3];
  for (auto& c : idle) ASSERT_TRUE(c.Connect(port));
  for (auto& c : halfSent) {
    ASSERT_TRUE(c.Connect(port));
    ASSERT_TRUE(c.Send("GET /Navigation HT"));
  }
  for (int i = 0; i < 20; ++i) {
    wt::HttpClient gone;
    ASSERT_TRUE(gone.Connect(port));
    if (i % 2) gone.Send("POST /check HTTP/1.1\r\nContent-Length: 100\r\n\r\nQLU");
    gone.Abort();
  }
  EXPECT_EQ(wt::LoginPageResponse(false), Request(wt::GetRequest("/")));
  // The server lets go of connections that never complete their request.
  for (auto& c : idle) EXPECT_TRUE(c.ServerClosesWithin(kWait));
  for (auto& c : halfSent) EXPECT_TRUE(c.ServerClosesWithin(kWait));
  EXPECT_EQ(wt::kRemoteHeader + wt::kRemoteRedirect, LogIn());
}

TEST_F(RemoteTest, ALongPlaylistArrivesWhole) {
  std::string list = "#EXTM3U\r\n";
  for (int i = 1; i <= 20000; ++i)
    list += "#EXTINF:" + std::to_string(i) + ",Track number " + std::to_string(i) + " with a longer title\r\nC:\\t.mp3\r\n";
  ASSERT_TRUE(folder.WriteFile("list.m3u", list));
  ASSERT_TRUE(StartPlayer());
  ASSERT_TRUE(StartQuorlin());
  LogIn();
  wt::HttpClient slow;
  ASSERT_TRUE(slow.Connect(port));
  ASSERT_TRUE(slow.Send(wt::GetRequest("/Info")));
  Sleep(1000);  // the server's sends outrun a client that does not read yet
  std::string page = slow.ReadToClose();
  EXPECT_EQ(Expected(SendPlaylistPage), page);
  EXPECT_NE(std::string::npos, page.find("20000. Track number 20000 with a longer title (333:20)"));
}

TEST_F(RemoteTest, AListenPortBeyondSixteenBitsListensOnItsLowBitsAndTheLinksSayWhich) {
  std::string ini = folder.ReadFile("Quorlin.ini");
  const std::string setting = "ListenPort=" + std::to_string(port);
  ini.replace(ini.find(setting), setting.size(), "ListenPort=" + std::to_string(port + 65536));
  ASSERT_TRUE(folder.WriteFile("Quorlin.ini", ini));
  ASSERT_TRUE(StartQuorlin());
  LogIn();
  std::string status = Request(wt::GetRequest("/Navigation"));
  EXPECT_NE(std::string::npos, status.find("href=\"http://127.0.0.1:" + std::to_string(port) + "/?c=22\">Macros</a>"))
      << status;
}

TEST_F(RemoteTest, DisabledNothingListensAndNothingIsShown) {
  std::string ini = folder.ReadFile("Quorlin.ini");
  ini.replace(ini.find("Enabled=True"), 12, "Enabled=False");
  ASSERT_TRUE(folder.WriteFile("Quorlin.ini", ini));
  ASSERT_TRUE(quorlin.Start(folder.Path() + "Quorlin.exe", "", folder.Path()));
  HWND main = wt::WaitForWindow(QUORLIN_WINDOW_CLASS, QUORLIN_WINDOW_TITLE, kWait);
  ASSERT_NE(nullptr, main);
  // Start-up, where the server would start listening, is over well within this.
  Sleep(1000);
  wt::HttpClient client;
  EXPECT_FALSE(client.Connect(port));
  EXPECT_EQ(nullptr, FindWindowA("#32770", "Error !!!"));
}

TEST_F(RemoteTest, APortInUseShowsTheWarningOnceAndTheProgramRunsOn) {
  wt::UseSockets();
  SOCKET holder = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<u_short>(port));
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  ASSERT_EQ(0, bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address));
  ASSERT_EQ(0, listen(holder, 1));

  ASSERT_TRUE(quorlin.Start(folder.Path() + "Quorlin.exe", "", folder.Path()));
  HWND box = wt::WaitForWindow("#32770", "Error !!!", kWait);
  ASSERT_NE(nullptr, box);
  char text[256] = {};
  HWND label = FindWindowExA(box, nullptr, "Static", nullptr);
  while (label && GetWindowTextA(label, text, sizeof text) == 0) label = FindWindowExA(box, label, "Static", nullptr);
  EXPECT_STREQ("Error init RemoteControl", text);
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  EXPECT_NE(nullptr, wt::WaitForWindow(QUORLIN_WINDOW_CLASS, QUORLIN_WINDOW_TITLE, kWait));
  EXPECT_TRUE(quorlin.Running());
  Sleep(500);
  EXPECT_EQ(nullptr, FindWindowA("#32770", "Error !!!")) << "shown once";
  closesocket(holder);
}

}  // namespace
