// Calls handed to the main thread, and PlayTrack's wait for the player it starts, on the main
// thread (handed back through the queue) and on any other thread (in place).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "actions/actions.h"
#include "platform/main_thread.h"
#include "player/player_link.h"
#include "player_doubles.h"

namespace {
using namespace player_test;

// This test's thread plays the main thread; a wake-up is counted, not posted.
class MainThreadCalls : public ::testing::Test {
 protected:
  void SetUp() override { StartMainThreadCalls([this] { ++wakes; }); }
  void TearDown() override { StopMainThreadCalls(); }
  // Runs the queue whenever woken, until `done` or five seconds.
  template <class Done>
  bool ServeUntil(Done done) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < until) {
      RunQueuedMainThreadCalls();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  std::atomic<int> wakes{0};
};

TEST_F(MainThreadCalls, RunInOrderOnTheMainThreadOnceEach) {
  std::vector<int> ran;
  std::thread worker([&] {
    EXPECT_FALSE(OnMainThread());
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(RunOnMainThread([&ran, i] { ran.push_back(i); }));
  });
  worker.join();
  EXPECT_TRUE(OnMainThread());
  EXPECT_EQ(3, wakes.load());
  EXPECT_TRUE(ran.empty());  // nothing runs until the main thread serves the queue
  RunQueuedMainThreadCalls();
  RunQueuedMainThreadCalls();  // a second wake-up finds nothing left
  EXPECT_EQ((std::vector<int>{1, 2, 3}), ran);
}

TEST_F(MainThreadCalls, AfterShutdownCallsAreDroppedAndQueuedOnesNeverRun) {
  bool ran = false;
  RunOnMainThread([&] { ran = true; });
  StopMainThreadCalls();
  EXPECT_FALSE(RunOnMainThread([&] { ran = true; }));
  RunQueuedMainThreadCalls();
  EXPECT_FALSE(ran);
  EXPECT_FALSE(OnMainThread());
}

// Play without a player: the player is started and its window looked for, 100 times 100 ms apart.
struct StartCase {
  const char* name;
  bool mainThread;
  int startCode;     // the shell's answer
  int windowAtPoll;  // the poll at which the new player's window exists; 0: never
  const char* box;   // the one message shown, if any
  bool plays;
  size_t polls;
};

const char kStartFailedBox[] =
    "File not found.\r\n\r\nTried to start:\r\nC:\\Player\\Winamp.exe\r\n\r\nSet the player's folder in "
    "Settings, Winamp Path.";

const StartCase kStarts[] = {
    {"WindowAppears", false, 33, 3, nullptr, true, 3},
    {"NoWindowInTime", false, 33, 0, "Cannot find Winamp handle", false, 100},
    {"StartFailsWithText", false, 2, 0, kStartFailedBox, false, 0},
    {"StartFailsWithoutText", false, 4, 0, nullptr, false, 0},
    {"MainThreadWindowAppears", true, 33, 3, nullptr, true, 3},
    {"MainThreadNoWindowInTime", true, 33, 0, "Cannot find Winamp handle", false, 100},
    {"MainThreadStartFailsWithText", true, 2, 0, kStartFailedBox, false, 0},
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class PlayWithoutPlayer : public MainThreadCalls, public ::testing::WithParamInterface<StartCase> {
 protected:
  void SetUp() override {
    MainThreadCalls::SetUp();
    parts.settings.Update([](TSettings& s) {
      s = TSettings();
      s.WinampHdr = kClass;
      s.WinAmpPath = "C:\\Player\\";
    });
    port.windows.clear();
  }
  void TearDown() override {
    EXPECT_TRUE(parts.StopThreads(10000).empty());
    MainThreadCalls::TearDown();
  }
  PortDouble port;
  RecordingDesktop desktop;
  settings_test::TempFolder folder;
  ProgramParts parts{desktop, port, folder.Path()};
  ActionContext& actions = parts.actions;
};

TEST_P(PlayWithoutPlayer, StartsThePlayerAndPlaysOnceItsWindowAppearsOrGivesUpWithOneMessage) {
  const StartCase& c = GetParam();
  desktop.startCode = c.startCode;
  std::atomic<int> polls{0};
  desktop.onSleep = [&](unsigned) {
    if (++polls == c.windowAtPoll) port.windows[kClass] = 12;  // the new player made its window
  };
  if (c.mainThread) {
    RunAction(actions, 1);  // Play Track
    EXPECT_TRUE(port.Commands(40045).empty());  // never played on the spot: it returns at once
    ASSERT_TRUE(ServeUntil([&] {
      return c.plays ? !port.Commands(40045).empty() : c.box ? !desktop.boxes.empty() : true;
    }));
  } else {
    std::thread([this] { RunAction(actions, 1); }).join();
  }
  ASSERT_EQ(1u, desktop.starts.size());
  EXPECT_EQ("C:\\Player\\Winamp.exe", desktop.starts[0].first);
  EXPECT_EQ("C:\\Player\\", desktop.starts[0].second);
  EXPECT_EQ(c.plays ? std::vector<std::string>{"cmd 40045 @12"} : std::vector<std::string>{}, port.sent);
  EXPECT_EQ(std::vector<unsigned>(c.polls, 100), desktop.sleeps);
  if (c.box) {
    ASSERT_EQ(1u, desktop.boxes.size());
    EXPECT_EQ(c.box, desktop.boxes[0].text);
    EXPECT_EQ("Error !!!", desktop.boxes[0].caption);
    EXPECT_EQ(mb::kIconWarning, desktop.boxes[0].flags);
  } else {
    EXPECT_TRUE(desktop.boxes.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Table, PlayWithoutPlayer, ::testing::ValuesIn(kStarts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
