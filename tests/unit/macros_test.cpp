/*
 * Checks the macro runner, which reads Macros.txt from the fixture's program folder line by line
 * and turns each line into player commands, error boxes or sleeps, all recorded by the port and
 * desktop doubles. The first group calls RunFile on the test thread and checks line parsing, line
 * ends, Ctrl-Z as the end of the file, the missing-file box, and the Running flag as seen from the
 * doubles' callbacks and from two overlapping threads. The second group first makes the test
 * thread the main thread, so RunFile hands each run to a macro thread and returns at once. Its
 * TearDown must end that thread through EndRuns before the fixture goes away.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "actions/actions.h"
#include "actions/macros.h"
#include "platform/threads.h"
#include "platform/main_thread.h"
#include "player_doubles.h"

using namespace player_test;
using Sent = std::vector<std::string>;

namespace {

// Runs the macro file of the fixture's program folder.
class MacroTest : public PlayerFixture {
 protected:
  // Write only replaces the file; Run also runs it with the fixture's actions.
  void Write(const std::string& content) { folder.Write("Macros.txt", content); }
  void Run(const std::string& content) {
    Write(content);
    parts.macros.RunFile(actions);
  }
};

// Builds `n` copies of one message, for lines that repeat an action.
Sent Times(int n, const std::string& message) { return Sent(n, message); }

TEST_F(MacroTest, LineTable) {
  // Each row gives one line, the commands it sends in order, how many error boxes it shows and the
  // sleeps it asks for. Worked through: leading spaces make the line ignored, "=" separates like a
  // space, "execaction5", 0 and 23 each show one box, "$A" reads as hex, "gototrack N" queries 121
  // with N-1, and a missing or zero track gives -1.
  struct {
    const char* line;
    Sent sent;
    size_t boxes;
    std::vector<unsigned> sleeps;
  } cases[] = {
      {"ExecAction 5", {"cmd 40048 @7"}, 0, {}},
      {"execaction 5   ", {"cmd 40048 @7"}, 0, {}},
      {"  execaction 5", {}, 0, {}},
      {"execaction=5", {"cmd 40048 @7"}, 0, {}},
      {"execaction5", {}, 1, {}},
      {"execaction 0", {}, 1, {}},
      {"execaction", {}, 1, {}},
      {"execaction 23", {}, 1, {}},
      {"execaction 257", {"cmd 40045 @7"}, 0, {}},
      {"execaction $A", {"cmd 40188 @7"}, 0, {}},
      {"execaction 4 stop it", {"cmd 40047 @7"}, 0, {}},
      {"loopaction 3 18", Times(9, "cmd 40058 @7"), 0, {}},
      {"LoopAction 2 4 times", Times(2, "cmd 40047 @7"), 0, {}},
      {"loopaction 3", {}, 0, {}},
      {"loopaction 0 4", {}, 0, {}},
      {"loopaction -2 4", {}, 0, {}},
      {"loopaction 2 0", {}, 2, {}},
      {"sleep 1500", {}, 0, {1500}},
      {"SLEEP 20 ms", {}, 0, {20}},
      {"sleep abc", {}, 0, {}},
      {"sleep -1", {}, 0, {}},
      {"sleep", {}, 0, {}},
      {"gototrack 3", {"query 121 2 @7"}, 0, {}},
      {"gototrack 0", {"query 121 -1 @7"}, 0, {}},
      {"gototrack", {"query 121 -1 @7"}, 0, {}},
      {"/ comment execaction 4", {}, 0, {}},
      {";comment", {}, 0, {}},
      {"// execaction 4", {}, 0, {}},
      {"play now", {}, 0, {}},
      // The loopaction test shortens the line, and the later tests look at what is left.
      {"loopaction sleep 100", {}, 0, {100}},
  };
  // The records are cleared for every row, so each row is checked on its own; every line gets a
  // CRLF added.
  for (const auto& c : cases) {
    port.sent.clear();
    desktop.boxes.clear();
    desktop.sleeps.clear();
    Run(std::string(c.line) + "\r\n");
    EXPECT_EQ(c.sent, port.sent) << c.line;
    EXPECT_EQ(c.boxes, desktop.boxes.size()) << c.line;
    EXPECT_EQ(c.sleeps, desktop.sleeps) << c.line;
    // Any box a row shows must be the wrong action number message.
    for (const RecordingDesktop::Box& box : desktop.boxes) EXPECT_EQ("Incorrect action number", box.text) << c.line;
  }
}

TEST_F(MacroTest, RunsLinesInOrderWithAnyLineEnd) {
  // CRLF, LF, a blank line and a last line with no line end all run in order; "gototrack 1"
  // becomes "query 121 0".
  Run("; quiet stop\r\nloopaction 1 19\n\nsleep 2000\r\nexecaction 4\ngototrack 1");
  EXPECT_EQ((Sent{"cmd 40059 @7", "cmd 40059 @7", "cmd 40059 @7", "cmd 40047 @7", "query 121 0 @7"}), port.sent);
  EXPECT_EQ(std::vector<unsigned>{2000}, desktop.sleeps);
}

TEST_F(MacroTest, CtrlZEndsTheFile) {
  // Ctrl-Z ends the file even in the middle of a line: "execaction 3" before it still runs, and
  // nothing after it does.
  Run("execaction 4\r\nexecaction 3\x1A\r\nexecaction 5\r\n");
  EXPECT_EQ((Sent{"cmd 40047 @7", "cmd 40046 @7"}), port.sent);
  port.sent.clear();
  Run("execaction 4\r\n\x1A" "execaction 5\r\n");
  EXPECT_EQ((Sent{"cmd 40047 @7"}), port.sent);
}

TEST_F(MacroTest, MissingFileShowsTheErrorAfterClearingTheFlag) {
  bool runningAtBox = true;
  // The box callback samples the flag while the box is up, which shows the flag is already cleared
  // when the error appears.
  desktop.onBox = [&] { runningAtBox = parts.macros.Running(); };
  parts.macros.RunFile(actions);
  ASSERT_EQ(1u, desktop.boxes.size());
  EXPECT_EQ("Cannot found macros file", desktop.boxes[0].text);
  EXPECT_EQ("Error !!!", desktop.boxes[0].caption);
  EXPECT_EQ(mb::kIconError, desktop.boxes[0].flags);
  EXPECT_FALSE(runningAtBox);
  EXPECT_FALSE(parts.macros.Running());
  EXPECT_TRUE(port.finds.empty());
}

// The flag is what the hot-info display asks before it shows anything.
TEST_F(MacroTest, FlagIsSetWheneverTheRunReachesThePlayerOrTheDisplay) {
  std::vector<bool> flagAtHotInfo;
  desktop.onHotInfo = [&] { flagAtHotInfo.push_back(parts.macros.Running()); };
  std::vector<bool> flagAtCommand;
  port.onCommand = [&](uint32_t) { flagAtCommand.push_back(parts.macros.Running()); };
  Set([](TSettings& s) { s.ShowShuffleStatus = true; s.ShowPrevNextTrackInfo = true; });
  port.Answer(124, 1);
  // The three lines send two commands, and each one is sent with the flag set.
  Run("execaction 12\nexecaction 5\nexecaction 17\n");
  EXPECT_EQ((std::vector<bool>{true, true}), flagAtCommand);
  EXPECT_FALSE(flagAtHotInfo.empty());
  EXPECT_EQ(std::vector<bool>(flagAtHotInfo.size(), true), flagAtHotInfo);
  EXPECT_FALSE(parts.macros.Running());

  // Called outside any macro, the display now sees the flag cleared and shows the shuffle state.
  ExecAction(actions, 11, 0);
  EXPECT_FALSE(flagAtHotInfo.back());
  EXPECT_EQ("Shuffle ON", desktop.hotInfo.back().first);
}

TEST_F(MacroTest, ActionTwentyTwoRunsTheFileButAMacroDoesNotStartItselfAgain) {
  // Inside a run, "execaction 22" and "loopaction 3 22" start nothing and show no box, so only
  // "execaction 4" reaches the player.
  Write("execaction 22\nloopaction 3 22\nexecaction 4\n");
  ExecAction(actions, 21, 0);
  EXPECT_EQ((Sent{"cmd 40047 @7"}), port.sent);
  EXPECT_TRUE(desktop.boxes.empty());
  EXPECT_FALSE(parts.macros.Running());

  // The first run has cleared the flag, so a second call runs the file again, for two commands in
  // total.
  ExecAction(actions, 21, 0);
  EXPECT_EQ(2u, port.sent.size());
}

TEST_F(MacroTest, OverlappingRunsOnTwoThreadsKeepTheFlagUntilTheLastEnds) {
  Write("sleep 50\nexecaction 4\n");
  std::mutex m;
  std::condition_variable changed;
  bool workerSleeping = false, release = false;
  std::thread::id worker;
  // Only the worker blocks in its sleep; for any other thread the hook returns at once, so the
  // second run goes through.
  desktop.onSleep = [&](unsigned) {
    std::unique_lock<std::mutex> hold(m);
    if (std::this_thread::get_id() != worker) return;
    workerSleeping = true;
    changed.notify_all();
    changed.wait(hold, [&] { return release; });
  };
  std::thread t;
  {
    // The worker's id is stored under the lock that the sleep hook also takes, so the hook never
    // compares against an id that is not set yet.
    std::lock_guard<std::mutex> hold(m);
    t = std::thread([this] { parts.macros.RunFile(actions); });
    worker = t.get_id();
  }
  {
    std::unique_lock<std::mutex> hold(m);
    // Waiting here guarantees that the worker's run is in progress while the second run starts and
    // ends.
    changed.wait(hold, [&] { return workerSleeping; });
  }
  parts.macros.RunFile(actions);  // runs whole beside the sleeping worker
  EXPECT_EQ(1u, port.Commands(40047).size());
  // The second run has ended, yet the flag stays set because the worker's run is still going.
  EXPECT_TRUE(parts.macros.Running());
  {
    std::lock_guard<std::mutex> hold(m);
    release = true;
    changed.notify_all();
  }
  // Only after the worker ends are both stops sent and the flag cleared.
  t.join();
  EXPECT_EQ(2u, port.Commands(40047).size());
  EXPECT_FALSE(parts.macros.Running());
}

}  // namespace

namespace {

// A macro asked for on the main thread runs on the macro thread; the caller returns at once.
class MainThreadMacroTest : public MacroTest {
 protected:
  void SetUp() override {
    MacroTest::SetUp();
    // Making this thread the main thread, with a wake-up that does nothing, makes RunFile hand its
    // runs to the macro thread.
    StartMainThreadCalls([] {});
  }
  void TearDown() override {
    // Main-thread calls are stopped first and the macro thread is then waited for, up to 10 s, so
    // no run is still using the doubles when MacroTest tears down.
    StopMainThreadCalls();
    if (auto left = parts.macros.EndRuns()) left->WaitEnded(std::chrono::steady_clock::now() + std::chrono::seconds(10));
    MacroTest::TearDown();
  }
  // Waits until `n` stop commands have reached the player, at most 10 s.
  bool WaitForStops(size_t n) {
    // Polls every 10 ms, at most 1000 times.
    for (int i = 0; i < 1000 && port.Commands(40047).size() < n; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return port.Commands(40047).size() >= n;
  }
};

TEST_F(MainThreadMacroTest, RunsOnTheMacroThreadAndShutdownEndsItsPause) {
  Write("execaction 4\nsleep 600000\nexecaction 5\n");
  std::mutex m;
  std::vector<std::thread::id> senders;
  // Commands arrive from the macro thread, so each sender's id is recorded under a lock.
  port.onCommand = [&](uint32_t) {
    std::lock_guard<std::mutex> hold(m);
    senders.push_back(std::this_thread::get_id());
  };
  parts.macros.RunFile(actions);  // a ten-minute pause: returning at all shows it did not run here
  ASSERT_TRUE(WaitForStops(1));
  EXPECT_TRUE(parts.macros.Running());
  {
    std::lock_guard<std::mutex> hold(m);
    ASSERT_EQ(1u, senders.size());
    EXPECT_NE(std::this_thread::get_id(), senders[0]);
  }
  // EndRuns returns the macro thread and cuts its pause short, so "execaction 5" never runs.
  std::shared_ptr<WorkerThread> macros = parts.macros.EndRuns();
  ASSERT_TRUE(macros);
  EXPECT_TRUE(macros->WaitEnded(std::chrono::steady_clock::now() + std::chrono::seconds(5)));
  EXPECT_TRUE(port.Commands(40048).empty());  // the line after the pause never ran
  EXPECT_FALSE(parts.macros.Running());
  EXPECT_TRUE(desktop.sleeps.empty());  // the pause waited on the stop request, not the desktop
}

// The first run is held at its command while 39 more are asked for; then the macro thread is
// left to end by itself, so a run that would follow cannot be missed.
TEST_F(MainThreadMacroTest, RunsAskedForMeanwhileFollowInTurnAtMostSixteen) {
  Write("execaction 4\n");
  std::mutex m;
  std::condition_variable changed;
  bool held = false, release = false;
  std::vector<std::thread::id> senders;
  // Only the first command blocks, until it is released; later commands are just recorded.
  port.onCommand = [&](uint32_t) {
    std::unique_lock<std::mutex> hold(m);
    senders.push_back(std::this_thread::get_id());
    if (held) return;
    held = true;
    changed.notify_all();
    changed.wait(hold, [&] { return release; });
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);

  parts.macros.RunFile(actions);
  {
    std::unique_lock<std::mutex> hold(m);
    // The wait is bounded by the deadline, so a hang fails the test instead of blocking it.
    ASSERT_TRUE(changed.wait_until(hold, deadline, [&] { return held; }));
  }
  // 39 more requests are made while the first run is held; the test expects 16 of them to run, for
  // 17 in total.
  for (int i = 1; i < 40; ++i) parts.macros.RunFile(actions);
  EXPECT_TRUE(parts.macros.Running());
  // The thread is taken before the release, because CurrentThread is null once the thread has
  // ended by itself.
  std::shared_ptr<WorkerThread> macros = parts.macros.CurrentThread();
  {
    std::lock_guard<std::mutex> hold(m);
    release = true;
  }
  changed.notify_all();
  ASSERT_TRUE(macros);
  ASSERT_TRUE(macros->WaitEnded(deadline));
  EXPECT_EQ(nullptr, parts.macros.CurrentThread());
  std::lock_guard<std::mutex> hold(m);
  ASSERT_EQ(17u, senders.size());
  EXPECT_NE(std::this_thread::get_id(), senders[0]);
  // All 17 commands come from one thread that is not the test thread, so the queued runs follow
  // one another on the same macro thread.
  EXPECT_EQ(std::vector<std::thread::id>(17, senders[0]), senders);
  EXPECT_EQ(17u, port.Commands(40047).size());
  EXPECT_FALSE(parts.macros.Running());
}

TEST_F(MainThreadMacroTest, AMillionLinesRunWithoutHoldingTheCaller) {
  std::string content;
  // The million lines alternate between unknown words ending in LF and comments ending in CRLF; a
  // 200000-character line then sits between two stops, and seeing both stops shows that every line
  // was passed.
  for (int i = 0; i < 1000000; ++i) content += i % 2 ? "; comment line\r\n" : "unknown words here\n";
  Write(content + "execaction 4\n" + std::string(200000, 'x') + "\nexecaction 4\n");
  parts.macros.RunFile(actions);
  EXPECT_TRUE(WaitForStops(2));
}

}  // namespace
