// The one owner of the program's threads: starting, stopping them all within a bound, and
// reporting those that did not stop in time.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/threads.h"

namespace {

TEST(ThreadOwner, StopAllEndsEveryThreadInTheMiddleOfALongWaitAndNoPassFollows) {
  ThreadOwner owner;
  std::atomic<int> passes{0}, waits{0};
  auto poller = owner.Start("poller", [&](const StopSignal& stop) {
    PollUntilStopped(stop, 3600 * 1000, [&] { return ++passes > 0; });
  });
  auto waiter = owner.Start("waiter", [&](const StopSignal& stop) {
    ++waits;
    stop.Wait(3600 * 1000);
  });
  ASSERT_NE(nullptr, poller);
  ASSERT_NE(nullptr, waiter);
  while (passes == 0 || waits == 0) std::this_thread::yield();
  EXPECT_TRUE(poller->Live());
  EXPECT_EQ("poller", poller->Name());

  // Far less than the hour the waits were for.
  EXPECT_TRUE(owner.StopAll(10000).empty());
  EXPECT_TRUE(poller->Ended());
  EXPECT_TRUE(waiter->Ended());
  EXPECT_EQ(1, passes);
}

TEST(ThreadOwner, AThreadThatDoesNotStopWithinTheBoundIsReportedByName) {
  ThreadOwner owner;
  std::mutex lock;
  std::condition_variable changed;
  bool started = false, released = false;
  // Stands for a thread held by a message box: it does not look at its stop signal.
  auto held = owner.Start("held", [&](const StopSignal&) {
    std::unique_lock<std::mutex> hold(lock);
    started = true;
    changed.notify_all();
    changed.wait(hold, [&] { return released; });
  });
  auto obeying = owner.Start("obeying", [](const StopSignal& stop) { stop.Wait(3600 * 1000); });
  ASSERT_NE(nullptr, held);
  ASSERT_NE(nullptr, obeying);
  {
    std::unique_lock<std::mutex> hold(lock);
    changed.wait(hold, [&] { return started; });
  }

  EXPECT_EQ(std::vector<std::string>{"held"}, owner.StopAll(50));
  EXPECT_TRUE(obeying->Ended());
  EXPECT_FALSE(held->Ended());

  {
    std::lock_guard<std::mutex> hold(lock);
    released = true;
  }
  changed.notify_all();
  // Once it has ended, a later stop finds nothing held.
  EXPECT_TRUE(held->WaitEnded(std::chrono::steady_clock::now() + std::chrono::seconds(10)));
  EXPECT_TRUE(owner.StopAll(0).empty());
}

TEST(ThreadOwner, AThreadStartedAfterAStopRunsUntilItIsStoppedItself) {
  ThreadOwner owner;
  EXPECT_TRUE(owner.StopAll(0).empty());
  std::atomic<bool> running{false};
  auto later = owner.Start("later", [&](const StopSignal& stop) {
    running = true;
    stop.Wait(3600 * 1000);
  });
  ASSERT_NE(nullptr, later);
  while (!running) std::this_thread::yield();
  EXPECT_TRUE(later->Live());
  EXPECT_TRUE(owner.StopAll(10000).empty());
  EXPECT_TRUE(later->Ended());
}

TEST(ThreadOwner, HoldingReturnsAtOnceOnAThreadNoOwnerStartedOrNotGivenUp) {
  HoldIfAbandoned();  // this test's own thread
  ThreadOwner owner;
  std::atomic<bool> passed{false};
  auto thread = owner.Start("kept", [&](const StopSignal&) {
    HoldIfAbandoned();
    passed = true;
  });
  ASSERT_NE(nullptr, thread);
  EXPECT_TRUE(thread->WaitEnded(std::chrono::steady_clock::now() + std::chrono::seconds(10)));
  EXPECT_TRUE(passed);
}

}  // namespace
