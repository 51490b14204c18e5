// The web remote of the real Quorlin.exe over the loopback, beside the substitute player.
#include "support/http_client.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "quorlin_wire.h"
#include "base/base64.h"
#include "remote/pages.h"
#include "remote/template_login.h"
#include "remote_page_texts.h"
#include "support/quorlin_fixture.h"
#include "support/remote_requests.h"
#include "support/wine_support.h"

namespace {

constexpr DWORD kWait = 10000;
// The password is stored as the browser sends it, escaped: "S/d" arrives as "S%2Fd".
const std::string kPassword = "S%2Fd";
const std::string kLoginBody = wt::LoginBody(kPassword);

struct BoxCount {
  DWORD process;
  int boxes;
};

BOOL CALLBACK CountBox(HWND window, LPARAM counting) {
  auto* count = reinterpret_cast<BoxCount*>(counting);
  char className[16] = {};
  GetClassNameA(window, className, sizeof className);
  if (IsWindowVisible(window) && lstrcmpA(className, "#32770") == 0 && wt::ProcessOf(window) == count->process)
    ++count->boxes;
  return TRUE;
}

// The message boxes the process `id` has up.
int BoxesOf(DWORD id) {
  BoxCount count{id, 0};
  EnumWindows(CountBox, reinterpret_cast<LPARAM>(&count));
  return count.boxes;
}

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

  // Waits until a posted command has run: only a message loop runs it, the first of which
  // comes after the start-up has listened or not (a message box's own loop runs it too: the box
  // is then up). The command, timer action 18, saves the settings at once.
  bool PostedCommandRan(HWND main) {
    PostMessageA(main, WM_COMMAND, 219, 0);
    return wt::WaitFor([&] { return IniValue("Timer", "Action") == "18"; }, kWait);
  }

  std::string Request(const std::string& text, const char* source = "127.0.0.1") {
    return wt::Exchange(port, text, source);
  }
  std::string LogIn(const char* source = "127.0.0.1") { return Request(wt::LoginRequest(kPassword), source); }

  // The pages as they must read for the player's state, written out independently of the code
  // that makes them: stopped at the first entry of the playlist file the player wrote.
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port); }
  std::string ExpectedStatusPage() const {
    return wt::kRemoteHeader + remote_texts::kStatusHead +
           "Status : <font color=#FF0000>Stopped</font><br>"
           "Winamp Version : <font color=#00FF00>2.091</font><br>"
           "PlayList Count : <font color=#00FF00>3</font><br>"
           "Repeat : <font color=#FF0000>Off</font><br>"
           "Shuffle : <font color=#FF0000>Off</font><br>"
           "Volume : <font color=#00FF00>78 %</font><br>"
           "Now played : <font color=#00FF00>1. A &amp; &lt;B&gt;</font><br>" +
           remote_texts::LinksAt(Base());
  }
  std::string ExpectedPlaylistPage() const {
    const std::string list = folder.ReadFile("winamp.m3u");
    std::string entries;
    int n = 0;
    for (std::size_t at = list.find("#EXTINF:"); at != std::string::npos; at = list.find("#EXTINF:", at + 1)) {
      const std::size_t comma = list.find(',', at), end = list.find("\r\n", at);
      std::string title;
      for (char c : list.substr(comma + 1, end - comma - 1)) {
        switch (c) {
          case '&': title += "&amp;"; break;
          case '<': title += "&lt;"; break;
          case '>': title += "&gt;"; break;
          case '"': title += "&quot;"; break;
          case '\'': title += "&#39;"; break;
          default: title += c;
        }
      }
      ++n;
      entries += remote_texts::EntryLine(Base(), n, title, std::stoi(list.substr(at + 8, comma - at - 8)), n == 1);
    }
    return wt::kRemoteHeader + remote_texts::kPlaylistHead + entries + remote_texts::kPlaylistTail;
  }

  // A player's playlist file whose page reaches the page's bound (about 16 MiB): 50,000 titles
  // of ampersands, each written out five times as long. No player runs, so the page is made
  // from this file as it is.
  void WriteHugePlaylistFile() {
    std::string list = "#EXTM3U\r\n";
    const std::string entry = "#EXTINF:1," + std::string(200, '&') + "\r\nC:\\t.mp3\r\n";
    for (int i = 0; i < kPlaylistEntryLimit; ++i) list += entry;
    ASSERT_TRUE(folder.WriteFile("winamp.m3u", list));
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

  EXPECT_EQ(ExpectedStatusPage(), Request(wt::GetRequest("/Navigation")));
  std::string info = Request(wt::GetRequest("/Info"));
  ASSERT_TRUE(folder.Exists("winamp.m3u"));
  EXPECT_EQ(ExpectedPlaylistPage(), info);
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
  EXPECT_EQ(ExpectedPlaylistPage(), page);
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
  ASSERT_TRUE(PostedCommandRan(main));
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
  ASSERT_TRUE(wt::WaitFor([&] { return !IsWindow(box); }, kWait));
  HWND main = wt::WaitForWindow(QUORLIN_WINDOW_CLASS, QUORLIN_WINDOW_TITLE, kWait);
  ASSERT_NE(nullptr, main);
  ASSERT_TRUE(PostedCommandRan(main));
  EXPECT_TRUE(quorlin.Running());
  EXPECT_EQ(nullptr, FindWindowA("#32770", "Error !!!")) << "shown once";
  closesocket(holder);
}

TEST_F(RemoteTest, ARequestTrickledByteByByteIsCutOffAFewSecondsAfterOpening) {
  ASSERT_TRUE(StartQuorlin());
  wt::HttpClient trickler;
  ASSERT_TRUE(trickler.Connect(port));
  // A byte a second, never the end of the header: each byte is news, but the request is late.
  bool ended = false;
  for (int second = 0; second < 20 && !ended; ++second) {
    ended = !trickler.Send("X") || trickler.EndsWithin(1000);
  }
  EXPECT_TRUE(ended) << "the trickle held its connection for 20 s";
}

// A client that ends its sending side has said all it will: what arrived is its request.
TEST_F(RemoteTest, AClientThatClosesItsSendingSideGetsTheAnswerToWhatItSent) {
  ASSERT_TRUE(StartQuorlin());
  const auto halfClosed = [&](const std::string& request) {
    wt::HttpClient client;
    if (!client.Connect(port) || !client.Send(request)) return std::string("<no connection>");
    client.ShutdownSending();
    return client.ReadToClose();
  };
  EXPECT_EQ(wt::LoginPageResponse(false), halfClosed("GET /Navigation"));
  EXPECT_EQ(wt::LoginPageResponse(false), halfClosed("GET /Navigation HTTP/1.1\r\nHost: localhost\r\n"));
  LogIn();
  EXPECT_EQ(wt::kRemoteHeader, halfClosed("GET /Navigation")) << "no path while logged in: the header alone";
  EXPECT_EQ(0u, halfClosed("GET / HTTP/1.1\r\nHost: localhost\r\n").find(wt::kRemoteHeader + "<html><head><title>Quorlin > "));
}

// Bytes the server does not read (here beyond the request's bound) must not reset the
// connection under a long response.
TEST_F(RemoteTest, ALongResponseArrivesWholeAfterARequestOverTheBound) {
  std::string list = "#EXTM3U\r\n";
  for (int i = 1; i <= 20000; ++i) list += "#EXTINF:1,Track " + std::to_string(i) + " with a longer title\r\nC:\\t.mp3\r\n";
  ASSERT_TRUE(folder.WriteFile("list.m3u", list));
  ASSERT_TRUE(StartPlayer());
  ASSERT_TRUE(StartQuorlin());
  LogIn();
  wt::HttpClient client;
  ASSERT_TRUE(client.Connect(port));
  ASSERT_TRUE(client.Send("GET /Info HTTP/1.1\r\nX-Long: " + std::string(60000, 'x') + "\r\n\r\n\r\n"));
  const std::string page = client.ReadToClose();
  EXPECT_EQ(ExpectedPlaylistPage(), page) << page.size() << " bytes";
}

TEST_F(RemoteTest, SixtyFourConnectionsAreHeldAndTheQuietestMakesRoomForANewcomer) {
  ASSERT_TRUE(StartQuorlin());
  // A request ended by the client's half-close: answered, it leaves no connection behind.
  const auto answeredAndGone = [&] {
    wt::HttpClient client;
    if (!client.Connect(port) || !client.Send("GET / HTTP/1.1\r\n")) return false;
    client.ShutdownSending();
    return client.ReadToClose() == wt::LoginPageResponse(false);
  };
  std::vector<wt::HttpClient> held(64);
  std::vector<DWORD> openedAt(64);
  for (size_t i = 0; i < 63; ++i) {
    ASSERT_TRUE(held[i].Connect(port));
    openedAt[i] = GetTickCount();
  }
  // Once a request made after them is answered, the 63 are held; a moment later the first-opened
  // speaks up, and the second is the quietest.
  const DWORD before = GetTickCount();
  EXPECT_TRUE(answeredAndGone());
  wt::WaitFor([&] { return GetTickCount() - before > 20; }, 1000);
  ASSERT_TRUE(held[0].Send("G"));
  // The notifications of two sockets may come in either order: a request answered after the
  // byte was sent makes sure the server has read it.
  EXPECT_TRUE(answeredAndGone());
  ASSERT_TRUE(held[63].Connect(port));
  openedAt[63] = GetTickCount();
  EXPECT_EQ(wt::LoginPageResponse(false), Request(wt::GetRequest("/")));
  EXPECT_TRUE(held[1].EndsWithin(500)) << "the quietest connection was kept";
  // On a slow run the first connections may have reached their 5 s for a request meanwhile, and
  // rightly gone for that: only those well inside it can say that nothing but the quietest went.
  const DWORD now = GetTickCount();
  size_t judged = 0;
  for (size_t i = 0; i < held.size(); ++i) {
    if (i == 1 || now - openedAt[i] > 4000) continue;
    ++judged;
    EXPECT_FALSE(held[i].EndsWithin(0)) << "connection " << i << " went too";
  }
  EXPECT_GE(judged, 32u) << "too slow a run to judge the eviction";
}

// Two clients that never read hold two huge pages: the budget for responses is spent, and a
// third page is refused with a short answer until the server cuts the stalled clients off.
TEST_F(RemoteTest, HugePagesWaitForTheBudgetAndAClientThatStopsReadingIsCutOff) {
  WriteHugePlaylistFile();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(StartQuorlin());
  LogIn();
  const auto wholePage = [&] {
    const std::string page = Request(wt::GetRequest("/Info"));
    return page.size() > (15u << 20) && page.size() - page.rfind("</body></html>") == 14;
  };
  wt::HttpClient stalled[3];
  for (auto& c : stalled) {
    ASSERT_TRUE(c.Connect(port, "127.0.0.1", 64 << 10));
    ASSERT_TRUE(c.Send(wt::GetRequest("/Info")));
  }
  const std::string refused = Request(wt::GetRequest("/Info"));
  EXPECT_EQ(0u, refused.find(wt::kRemoteHeader));
  EXPECT_LT(refused.size(), 1000u);
  EXPECT_NE(std::string::npos, refused.find("try again")) << refused.substr(0, 1000);

  const DWORD asked = GetTickCount();
  EXPECT_TRUE(wt::WaitFor(wholePage, 40000)) << "the budget never came back";
  std::printf("[ remote ] a whole page again after %lu ms\n", GetTickCount() - asked);
  // The budget may come back before the cut: the system's socket buffers take megabytes of the
  // stalled pages meanwhile. Reading would make a stalled client a reading one, so the cut (15 s
  // after a response last moved) is waited for first, without reading.
  Sleep(17000);
  // The clients that never read were cut off: they get what the sockets held, not the page.
  for (auto& c : stalled) {
    const std::string part = c.ReadToClose();
    EXPECT_TRUE(part.size() < 1000 || part.find("</body></html>") == std::string::npos)
        << "a stalled client got its whole page: " << part.size() << " bytes";
  }
}

// With the player closed, a command's box is up on the computer's desktop: the same command
// from a phone again and again gets its redirect at once, and the box stays one.
TEST_F(RemoteTest, CommandsWhileTheirBoxIsUpAreAnsweredAndTheBoxStaysOne) {
  ASSERT_TRUE(StartQuorlin());
  LogIn();
  wt::HttpClient first;
  ASSERT_TRUE(first.Connect(port));
  ASSERT_TRUE(first.Send(wt::GetRequest("/?c=5")));
  HWND box = wt::WaitForWindow("#32770", "Error !!!", kWait);
  ASSERT_NE(nullptr, box);
  // Next, previous, stop: each finds no player and would say so in the same words.
  for (const char* command : {"/?c=5", "/?c=2", "/?c=4", "/?c=5", "/?c=5"})
    EXPECT_EQ(wt::kRemoteHeader + wt::kRemoteRedirect, Request(wt::GetRequest(command))) << command;
  EXPECT_EQ(1, BoxesOf(quorlin.Id()));
  EXPECT_NE(std::string::npos, Request(wt::GetRequest("/Navigation")).find("Not runned"));
  EXPECT_EQ(wt::LoginPageResponse(false), Request(wt::GetRequest("/"), "127.0.0.2"));
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(wt::kRemoteHeader + wt::kRemoteRedirect, first.ReadToClose());
}

TEST_F(RemoteTest, AnotherProgramCannotTakeThePort) {
  ASSERT_TRUE(StartQuorlin());
  SOCKET intruder = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_NE(INVALID_SOCKET, intruder);
  const BOOL reuse = TRUE;
  setsockopt(intruder, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&reuse), sizeof reuse);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<u_short>(port));
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  EXPECT_NE(0, bind(intruder, reinterpret_cast<sockaddr*>(&address), sizeof address));
  closesocket(intruder);
  EXPECT_EQ(wt::LoginPageResponse(false), Request(wt::GetRequest("/")));
}

// Connections the server closed first linger on the port for a while after the exit; the next
// start listens on it all the same.
TEST_F(RemoteTest, ARestartListensOnThePortAtOnce) {
  ASSERT_TRUE(StartQuorlin());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(wt::LoginPageResponse(false), Request(wt::GetRequest("/")));
  HWND main = FindWindowA(QUORLIN_WINDOW_CLASS, QUORLIN_WINDOW_TITLE);
  ASSERT_NE(nullptr, main);
  PostMessageA(main, WM_CLOSE, 0, 0);
  ASSERT_TRUE(quorlin.WaitExit(kWait));
  ASSERT_TRUE(StartQuorlin());
  EXPECT_EQ(nullptr, FindWindowA("#32770", "Error !!!"));
  EXPECT_EQ(wt::LoginPageResponse(false), Request(wt::GetRequest("/")));
}

TEST_F(RemoteTest, TheTemplatesLoginKeepsTheRemoteOffAndSaysWhy) {
  std::string ini = folder.ReadFile("Quorlin.ini");
  const std::string password = "Password=" + Base64Encode(kPassword);
  ini.replace(ini.find(password), password.size(), "Password=Uy9k");
  ASSERT_TRUE(folder.WriteFile("Quorlin.ini", ini));
  ASSERT_TRUE(quorlin.Start(folder.Path() + "Quorlin.exe", "", folder.Path()));
  HWND box = wt::WaitForWindow("#32770", "Error !!!", kWait);
  ASSERT_NE(nullptr, box);
  EXPECT_EQ(kTemplateLoginRefusal, wt::MessageBoxText(box));
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(wt::WaitFor([&] { return !IsWindow(box); }, kWait));
  HWND main = wt::WaitForWindow(QUORLIN_WINDOW_CLASS, QUORLIN_WINDOW_TITLE, kWait);
  ASSERT_NE(nullptr, main);
  ASSERT_TRUE(PostedCommandRan(main));
  wt::HttpClient client;
  EXPECT_FALSE(client.Connect(port));
  EXPECT_EQ(nullptr, FindWindowA("#32770", "Error !!!")) << "said once";
}

}  // namespace
