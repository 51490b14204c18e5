// Calls handed to the main thread, and PlayTrack's wait for a new player on the main thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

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

class PlayTrackOnMainThread : public MainThreadCalls {
 protected:
  void SetUp() override {
    MainThreadCalls::SetUp();
    SetPlayerPort(&port);
    SetDesktop(&desktop);
    UpdateSettings([](TSettings& s) {
      s = TSettings();
      s.WinampHdr = kClass;
      s.WinAmpPath = "C:\\Player\\";
    });
    port.windows.clear();
  }
  void TearDown() override {
    SetPlayerPort(nullptr);
    SetDesktop(nullptr);
    MainThreadCalls::TearDown();
  }
  PortDouble port;
  RecordingDesktop desktop;
};

TEST_F(PlayTrackOnMainThread, ReturnsAtOnceAndPlaysFromTheQueueOnceTheWindowAppears) {
  std::atomic<int> polls{0};
  desktop.onSleep = [&](unsigned) {
    if (++polls == 3) port.windows[kClass] = kWindow;  // the new player made its window
  };
  PlayerLink.PlayTrack();
  EXPECT_EQ(1u, desktop.starts.size());
  EXPECT_TRUE(port.Commands(40045).empty());  // not played on the spot
  ASSERT_TRUE(ServeUntil([&] { return !port.Commands(40045).empty(); }));
  EXPECT_EQ(3, polls.load());
  EXPECT_EQ(1u, port.Commands(40045).size());
  EXPECT_TRUE(desktop.boxes.empty());
}

TEST_F(PlayTrackOnMainThread, NoWindowWithinTheLimitGivesOneMessage) {
  PlayerLink.PlayTrack();
  ASSERT_TRUE(ServeUntil([&] { return !desktop.boxes.empty(); }));
  EXPECT_EQ(100u, desktop.sleeps.size());  // 100 looks, 100 ms apart: ten seconds
  EXPECT_EQ(100u, desktop.sleeps.front());
  EXPECT_EQ(1u, desktop.boxes.size());
  EXPECT_EQ("Cannot find Winamp handle", desktop.boxes[0].text);
  EXPECT_TRUE(port.Commands(40045).empty());
}

}  // namespace
