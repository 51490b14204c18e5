// The long soak: the real Quorlin.exe beside the substitute player, with the status watcher,
// info-on-play, the playlist auto-save (every minute) and the web remote on, under mixed load
// for QUORLIN_SOAK_MINUTES minutes (30 when unset): two web clients logged in from addresses of
// their own, wrong passwords from a third, Windows-key hotkeys through the hook library, and the
// countdown timer armed again and again from the tray menu's commands. Afterwards Quorlin must
// hold no more handles and private memory than after its warm-up (within a small slack), still
// answer, have shown no message box, and the player must have received exactly the commands
// asked for. Run by scripts/soak.sh; the test command leaves it out.
#include "support/http_client.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "quorlin_wire.h"
#include "support/input.h"
#include "support/process_stats.h"
#include "support/quorlin_fixture.h"
#include "support/remote_requests.h"
#include "support/wine_support.h"

namespace {

constexpr DWORD kWait = wt::kProgramWait;
constexpr int kEntries = 300;
// Both figures are taken with the load paused and the program at rest, after the warm-up and
// after the run. Handles: nothing a request, a key or a timer uses should stay open; the slack
// covers what Wine may create lazily on its own (a thread's or a socket notification's object).
// A leak of one per request, hotkey or timer would be hundreds.
constexpr unsigned long kHandleSlack = 4;
// Private memory: the heaps grow in whole blocks and fragment under pages of mixed sizes (a
// redirect of a hundred bytes, a playlist of 20 KB) until the warm-up is over, then settle.
// A full run makes some 44,000 requests after its warm-up: 1 MB is 24 bytes for each.
constexpr unsigned long kMemorySlackKb = 1024;

const char* const kWrongPasswordAddress = "127.0.0.3";

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string Playlist() {
  std::string list = "#EXTM3U\r\n";
  for (int i = 1; i <= kEntries; ++i)
    list += "#EXTINF:" + std::to_string(120 + i % 280) + ",Soak track " + std::to_string(i) + "\r\nC:\\Music\\" +
            std::to_string(i) + ".mp3\r\n";
  return list;
}

// The player's journal read as it grows: how many lines hold each message (the line without
// its tick count, "WM_COMMAND 40048 0").
class JournalTally {
 public:
  explicit JournalTally(std::string path) : path_(std::move(path)) {}
  size_t Count(const std::string& message) {
    Update();
    return counts_[message];
  }
  size_t Lines() const { return lines_; }

 private:
  void Update() {
    std::ifstream in(path_, std::ios::binary);
    if (!in) return;
    in.seekg(static_cast<std::streamoff>(offset_));
    const std::string chunk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t start = 0;
    for (size_t end; (end = chunk.find('\n', start)) != std::string::npos; start = end + 1) {
      std::string line = chunk.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const size_t blank = line.find(' ');
      if (blank != std::string::npos) ++counts_[line.substr(blank + 1)];
      ++lines_;
    }
    offset_ += start;  // a line still being written is read whole next time
  }

  std::string path_;
  size_t offset_ = 0;
  size_t lines_ = 0;
  std::map<std::string, size_t> counts_;
};

// The load of one web client, shared with the test's thread under `lock`.
struct WebFigures {
  size_t requests = 0, errors = 0, logins = 0, wrongLogins = 0;
  std::map<std::string, size_t> answered;  // requests answered rightly, by path
  std::vector<std::string> firstErrors;
};

// Start, pause and stop for the web clients.
struct Gate {
  std::atomic<bool> paused{false}, stop{false};
};

// A browser logged in from its own loopback address, going round command links (only those
// that leave the player playing, each with a command nobody else sends) and the three pages.
// Every minute it logs in again (the login holds five), and the first client also tries a
// wrong password from another address, which must never log that address in.
class WebClient {
 public:
  WebClient(int port, const char* address, bool triesWrongPasswords)
      : port_(port), address_(address), triesWrongPasswords_(triesWrongPasswords) {}

  void Run(Gate& gate) {
    const std::vector<std::string> round = {"/?c=5", "/Navigation", "/?c=2", "/Info", "/?c=13", "/Navigation", "/?c=20", "/"};
    DWORD lastLogin = GetTickCount() - 60000, lastWrong = GetTickCount() - 30000;
    size_t next = 0, wrong = 0;
    while (!gate.stop) {
      if (gate.paused) {
        idle_ = true;
        Sleep(50);
        continue;
      }
      idle_ = false;
      if (GetTickCount() - lastLogin >= 60000) {
        Check("login", Exchange(wt::LoginRequest("pw")),
              [](const std::string& r) { return r == wt::kRemoteHeader + wt::kRemoteRedirect; });
        lastLogin = GetTickCount();
        Add(&WebFigures::logins);
      }
      if (triesWrongPasswords_ && GetTickCount() - lastWrong >= 60000) {
        lastWrong = GetTickCount();
        Check("wrong password",
              wt::Exchange(port_, wt::LoginRequest("wrong" + std::to_string(++wrong)), kWrongPasswordAddress),
              [](const std::string& r) { return r == wt::LoginPageResponse(true); });
        Check("after a wrong password", wt::Exchange(port_, wt::GetRequest("/Navigation"), kWrongPasswordAddress),
              [](const std::string& r) { return r == wt::LoginPageResponse(false); });
        Add(&WebFigures::wrongLogins);
      }
      const std::string& path = round[next++ % round.size()];
      Check(path, Exchange(wt::GetRequest(path)), [&](const std::string& r) { return Right(path, r); });
      Sleep(50);
    }
    idle_ = true;
  }

  bool Idle() const { return idle_; }
  WebFigures Figures() const {
    std::lock_guard<std::mutex> hold(lock_);
    return figures_;
  }

 private:
  static bool Right(const std::string& path, const std::string& r) {
    if (path.compare(0, 4, "/?c=") == 0) return r == wt::kRemoteHeader + wt::kRemoteRedirect;
    if (r.compare(0, wt::kRemoteHeader.size(), wt::kRemoteHeader) != 0) return false;
    if (path == "/Navigation")
      return r.find("Status : <font") != std::string::npos && r.find("/?c=22\">Macros</a>") != std::string::npos &&
             EndsWith(r, "</div></body></html>");
    if (path == "/Info")
      return r.find("\">" + std::to_string(kEntries) + ". Soak track " + std::to_string(kEntries) + " (") !=
                 std::string::npos &&
             EndsWith(r, "</body></html>");
    return r.find("<title>Quorlin > Connected to : ") != std::string::npos && EndsWith(r, "</frameset></html>");
  }

  std::string Exchange(const std::string& request) { return wt::Exchange(port_, request, address_); }

  template <typename Rule>
  void Check(const std::string& what, const std::string& response, Rule right) {
    std::lock_guard<std::mutex> hold(lock_);
    ++figures_.requests;
    if (right(response)) {
      ++figures_.answered[what];
      return;
    }
    ++figures_.errors;
    if (figures_.firstErrors.size() < 5)
      figures_.firstErrors.push_back(std::string(address_) + " " + what + ": " + response.substr(0, 300));
  }
  void Add(size_t WebFigures::*counter) {
    std::lock_guard<std::mutex> hold(lock_);
    ++(figures_.*counter);
  }

  const int port_;
  const char* const address_;
  const bool triesWrongPasswords_;
  std::atomic<bool> idle_{false};
  mutable std::mutex lock_;
  WebFigures figures_;
};

// Each hotkey with the command it must bring to the player; none of them is sent otherwise.
struct HotKey {
  WORD vk;
  const char* name;
  const char* command;
};
const HotKey kHotKeys[] = {
    {'S', "Windows+S (shuffle)", "WM_COMMAND 40023 0"},
    {'H', "Windows+H (bookmark)", "WM_COMMAND 40321 0"},
    {VK_LEFT, "Windows+Left (5 s back)", "WM_COMMAND 40144 0"},
};
// The web commands of WebClient's round and what the player receives for each.
const std::map<std::string, std::string> kWebCommands = {
    {"/?c=5", "WM_COMMAND 40048 0"}, {"/?c=2", "WM_COMMAND 40044 0"},
    {"/?c=13", "WM_COMMAND 40022 0"}, {"/?c=20", "WM_COMMAND 40148 0"}};
// The timer runs volume up (timer action 18, tray item 219) or down (19, item 220): 34 times
// three commands. Nothing else changes the volume.
constexpr size_t kTimerCommands = 34 * 3;

double SoakMinutes() {
  const char* text = std::getenv("QUORLIN_SOAK_MINUTES");
  const double minutes = text ? std::atof(text) : 30;
  return minutes > 0 ? minutes : 30;
}

class SoakTest : public wt::QuorlinFixture {
 protected:
  // The load the test's own thread drives: one hotkey, then the timer's next step, then a
  // look at the program, about every second and a half.
  void DriveFor(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < milliseconds && !broken) {
      PressHotKey();
      TimerStep(true);
      Look();
      wt::PumpUntil([] { return false; }, 1000);
    }
  }

  void PressHotKey() {
    const HotKey& key = kHotKeys[hotKeysSent % std::size(kHotKeys)];
    ++hotKeysSent;
    const size_t want = ++expected[key.command];
    if (GetForegroundWindow() != focus->Window()) ++focusMoved;
    if (!focus->TakeFocus()) ++focusNotRegained;
    // Now and then Wine drops the held Windows key from its key state, without a key-up (its
    // modifiers are taken again from the X server, where nothing is held: see SettleModifiers).
    // The hook then rightly passes the letter on, and a user would press again: so does the
    // test, a few times. A key the hook swallowed without the command arriving is lost.
    for (int attempt = 0; attempt < 3; ++attempt) {
      const size_t passedOn = focus->KeysPassedOn();
      if (focus->HoldWindowsKeyWith(key.vk, [&] { return journal->Count(key.command) >= want; }, 5000)) return;
      if (focus->KeysPassedOn() == passedOn) break;
      ++hotKeysPressedAgain;
      std::printf("[ soak ] %s was passed on: the Windows key read as up; pressed again\n", key.name);
    }
    ++hotKeysLost;
    std::printf("[ soak ] %s did not reach the player\n", key.name);
    expected[key.command] = journal->Count(key.command);  // the next one is checked alone
  }

  // The countdown timer, armed from the tray menu's commands: the action chosen through its
  // Actions item (which saves it into the settings file), the minutes written into the file,
  // then "Action after time", which reads both. It alternates between 0 minutes (the action runs
  // at the worker's first check) and 1 minute, ten seconds apart.
  void TimerStep(bool mayArm) {
    const DWORD now = GetTickCount();
    if (timerArmed) {
      if (journal->Count(timerCommand) >= timerWant) {
        ++timerFires;
        ++(timerMinutes ? timerFiresAfterAMinute : timerFiresAtOnce);
        timerArmed = false;
        timerSince = now;
      } else if (now - timerArmedAt > 75000) {
        ADD_FAILURE() << "the countdown of " << timerMinutes << " min armed " << (now - timerArmedAt) / 1000
                      << " s ago has not run: " << journal->Count(timerCommand) << " of " << timerWant << " "
                      << timerCommand;
        broken = true;
      }
      return;
    }
    if (!mayArm || now - timerSince < 10000) return;
    const bool up = timerRounds % 2 == 0;
    timerMinutes = timerRounds / 2 % 2;
    ++timerRounds;
    PostMessageA(main, WM_COMMAND, up ? 219 : 220, 0);
    const std::string action = up ? "18" : "19";
    if (!wt::PumpUntil([&] { return IniValue("Timer", "Action") == action; }, kWait)) {
      ADD_FAILURE() << "the Actions item did not save timer action " << action;
      broken = true;
      return;
    }
    // That item's save writes the minutes held in memory: the file's are written after it.
    wt::PumpUntil([] { return false; }, 500);
    const std::string minutes = std::to_string(timerMinutes);
    if (!WritePrivateProfileStringA("Timer", "MinToAction", minutes.c_str(), (folder.Path() + "Quorlin.ini").c_str()) ||
        IniValue("Timer", "MinToAction") != minutes || IniValue("Timer", "Action") != action) {
      ADD_FAILURE() << "cannot set the countdown's minutes";
      broken = true;
      return;
    }
    timerCommand = up ? "WM_COMMAND 40058 0" : "WM_COMMAND 40059 0";
    timerWant = journal->Count(timerCommand) + kTimerCommands;
    timerArmedAt = GetTickCount();
    timerArmed = true;
    PostMessageA(main, WM_COMMAND, 104, 0);
  }

  // Every five seconds: both programs run, Quorlin's window answers, and no message box is up
  // (one that is gets noted and closed, so that the run goes on and shows whether more come).
  void Look() {
    if (GetTickCount() - lastLook < 5000) return;
    lastLook = GetTickCount();
    if (!quorlin.Running() || !player.Running()) {
      wt::Process& ended = quorlin.Running() ? player : quorlin;
      DWORD code = 0;
      GetExitCodeProcess(ended.Handle(), &code);
      ADD_FAILURE() << (&ended == &player ? "the player" : "Quorlin") << " ended during the soak, exit code 0x"
                    << std::hex << code << std::dec << ", " << (GetTickCount() - soakStart) / 1000 << " s in";
      broken = true;
      return;
    }
    if (!wt::Answers(main)) ++notAnswering;
    for (HWND box; (box = FindWindowA("#32770", nullptr)) != nullptr;) {
      const std::string text = wt::MessageBoxText(box);
      std::printf("[ soak ] message box of process %lu: %s\n", wt::ProcessOf(box), text.c_str());
      boxes.push_back(text);
      PostMessageA(box, WM_COMMAND, IDOK, 0);
      if (!wt::PumpUntil([&] { return !IsWindow(box); }, kWait)) break;
    }
    if (const DWORD minute = (GetTickCount() - soakStart) / 60000; minute > lastMinute) {
      lastMinute = minute;
      wt::ProcessStats now;
      if (wt::ReadProcessStats(quorlin.Id(), now))
        std::printf("[ soak ] minute %lu: handles %lu private_kb %lu, requests %zu, hotkeys %zu, timer actions %zu\n",
                    minute, now.handles, now.privateKb, Requests(), hotKeysSent, timerFires);
      std::fflush(stdout);
    }
  }

  // Pauses the load and lets the program come to rest: the clients' last requests answered, an
  // armed timer run, the hot-info box gone and the server's once-a-second sweep passed. Then
  // the lowest of three readings a second apart.
  wt::ProcessStats AtRest() {
    gate.paused = true;
    wt::PumpUntil([&] { return std::all_of(clients.begin(), clients.end(), [](const auto& c) { return c->Idle(); }); }, 30000);
    while (timerArmed && !broken) {
      TimerStep(false);
      wt::PumpUntil([] { return false; }, 500);
    }
    wt::PumpUntil([&] { return !IsWindowVisible(main); }, 30000);
    wt::PumpUntil([] { return false; }, 3000);
    wt::ProcessStats low{~0ul, ~0ul};
    for (int i = 0; i < 3; ++i) {
      wt::ProcessStats now;
      const char* why = "";
      if (!wt::ReadProcessStats(quorlin.Id(), now, &why)) {
        ADD_FAILURE() << "cannot read Quorlin's figures: " << why;
        return {};
      }
      low.handles = std::min(low.handles, now.handles);
      low.privateKb = std::min(low.privateKb, now.privateKb);
      wt::PumpUntil([] { return false; }, 1000);
    }
    return low;
  }

  size_t Requests() const {
    size_t n = 0;
    for (const auto& c : clients) n += c->Figures().requests;
    return n;
  }

  HWND main = nullptr;
  std::unique_ptr<JournalTally> journal;
  std::unique_ptr<wt::FocusWindow> focus;
  Gate gate;
  std::vector<std::unique_ptr<WebClient>> clients;
  std::map<std::string, size_t> expected;  // commands the player must have received, by journal line
  bool broken = false;
  DWORD soakStart = 0, lastLook = 0, lastMinute = 0;
  size_t hotKeysSent = 0, hotKeysLost = 0, hotKeysPressedAgain = 0, focusMoved = 0, focusNotRegained = 0, notAnswering = 0;
  std::vector<std::string> boxes;
  bool timerArmed = false;
  int timerMinutes = 0;
  size_t timerRounds = 0, timerFires = 0, timerFiresAtOnce = 0, timerFiresAfterAMinute = 0, timerWant = 0;
  DWORD timerSince = 0, timerArmedAt = 0;
  std::string timerCommand;
};

TEST_F(SoakTest, MixedLoadLeavesNothingBehind) {
  const double minutes = SoakMinutes();
  const DWORD total = static_cast<DWORD>(minutes * 60000);
  // Long enough for every kind of load to have run a few times: the heaps and Wine's caches
  // have then grown to what the load needs.
  const DWORD warmUp = std::min(std::max<DWORD>(120000, total / 10), total / 2);
  std::printf("[ soak ] %.1f min, the first %.1f min to warm up\n", minutes, warmUp / 60000.0);

  wt::UseSockets();
  const int port = wt::FreePort();
  ASSERT_NE(0, port);
  ASSERT_TRUE(folder.WriteFile("list.m3u", Playlist()));
  ASSERT_TRUE(folder.WriteFile(
      "Quorlin.ini",
      "[Main]\r\nLang=\r\nWinAmpPath=" + folder.Path() + "\r\nWarningOnClose=False\r\nAutoSavePls=True\r\n"
      "[Font]\r\nCycle=2000\r\n"
      "[Hot Info]\r\nShowWinampStatus=True\r\nShowInfoOnPlay=True\r\nShowPrevNextTrackInfo=True\r\n"
      "ShowShuffleStatus=False\r\nShowRepeatStatus=False\r\n"
      "[Timer]\r\nAutoSavePlsTime=1\r\nMinToAction=0\r\nAction=18\r\n" +
          wt::RemoteSettings(port, "pw")));
  HWND playerWindow = StartPlayer("\"/playlist:" + folder.Path() + "list.m3u\"");
  ASSERT_NE(nullptr, playerWindow);
  main = StartQuorlin();
  ASSERT_NE(nullptr, main);
  ASSERT_TRUE(wt::WaitFor([&] { return wt::HttpClient().Connect(port); }, kWait)) << "the web remote does not listen";
  PostMessageA(playerWindow, WM_COMMAND, 40045, 0);  // play
  journal = std::make_unique<JournalTally>(folder.Path() + "journal.txt");
  ASSERT_TRUE(wt::WaitFor([&] { return journal->Count("WM_USER 0 120") > 0; }, kWait)) << "no playlist save at start";
  focus = std::make_unique<wt::FocusWindow>();

  soakStart = GetTickCount();
  clients.push_back(std::make_unique<WebClient>(port, "127.0.0.1", true));
  clients.push_back(std::make_unique<WebClient>(port, "127.0.0.2", false));
  std::vector<std::thread> threads;
  for (auto& c : clients) threads.emplace_back([&gate = gate, client = c.get()] { client->Run(gate); });

  DriveFor(warmUp);
  const wt::ProcessStats before = AtRest();
  const size_t requestsBefore = Requests();
  gate.paused = false;
  DriveFor(total - warmUp);
  const wt::ProcessStats after = AtRest();
  gate.stop = true;
  for (auto& t : threads) t.join();

  // Still answering, and a page still loads for a logged-in client.
  EXPECT_TRUE(wt::Answers(main));
  const std::string status = wt::Exchange(port, wt::GetRequest("/Navigation"), "127.0.0.1");
  EXPECT_NE(std::string::npos, status.find("Status : <font")) << status.substr(0, 300);

  WebFigures all;
  for (const auto& c : clients) {
    const WebFigures f = c->Figures();
    all.requests += f.requests, all.errors += f.errors, all.logins += f.logins, all.wrongLogins += f.wrongLogins;
    for (const auto& [path, n] : f.answered) all.answered[path] += n;
    all.firstErrors.insert(all.firstErrors.end(), f.firstErrors.begin(), f.firstErrors.end());
  }
  for (const auto& [path, command] : kWebCommands) expected[command] += all.answered[path];

  std::printf("[ soak ] web: %zu requests (%zu after the warm-up), %zu errors; /?c=5 %zu, /?c=2 %zu, /?c=13 %zu, "
              "/?c=20 %zu, /Navigation %zu, /Info %zu, / %zu; logins %zu, wrong passwords %zu\n",
              all.requests, all.requests - requestsBefore, all.errors, all.answered["/?c=5"], all.answered["/?c=2"],
              all.answered["/?c=13"], all.answered["/?c=20"], all.answered["/Navigation"], all.answered["/Info"],
              all.answered["/"], all.logins, all.wrongLogins);
  std::printf("[ soak ] hotkeys: %zu pressed, %zu lost, %zu pressed again (the Windows key let go by Wine); the focus "
              "moved away %zu times, not regained %zu times\n",
              hotKeysSent, hotKeysLost, hotKeysPressedAgain, focusMoved, focusNotRegained);
  std::printf("[ soak ] countdown timer: %zu actions run (%zu at once, %zu after a minute), each 102 volume commands\n",
              timerFires, timerFiresAtOnce, timerFiresAfterAMinute);
  std::printf("[ soak ] player journal: %zu lines; playlist saves %zu\n", journal->Lines(), journal->Count("WM_USER 0 120"));
  std::printf("[ soak ] Quorlin.exe after the warm-up: handles %lu private_kb %lu\n", before.handles, before.privateKb);
  std::printf("[ soak ] Quorlin.exe after the run:     handles %lu private_kb %lu (slack %lu handles, %lu KB)\n",
              after.handles, after.privateKb, kHandleSlack, kMemorySlackKb);
  std::printf("[ soak ] message boxes %zu, main window not answering %zu times\n", boxes.size(), notAnswering);

  EXPECT_FALSE(broken);
  EXPECT_EQ(0u, all.errors);
  for (const std::string& e : all.firstErrors) ADD_FAILURE() << e;
  EXPECT_GT(all.wrongLogins, 0u);
  EXPECT_EQ(0u, hotKeysLost);
  EXPECT_GT(timerFiresAtOnce, 0u);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(0u, notAnswering);
  // Every command asked for reached the player, once: the web's (each answered request), the
  // hotkeys' and the timers'.
  for (const auto& [command, want] : expected) {
    EXPECT_GT(want, 0u) << command;
    EXPECT_TRUE(wt::WaitFor([&] { return journal->Count(command) == want; }, kWait))
        << command << ": " << journal->Count(command) << " received, " << want << " asked for";
  }
  EXPECT_EQ(timerFires * kTimerCommands,
            journal->Count("WM_COMMAND 40058 0") + journal->Count("WM_COMMAND 40059 0"));
  EXPECT_LE(after.handles, before.handles + kHandleSlack);
  EXPECT_LE(after.privateKb, before.privateKb + kMemorySlackKb);
}

}  // namespace
