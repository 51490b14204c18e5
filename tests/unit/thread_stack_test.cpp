// A long-lived thread gives back the stack pages below its current frame: the frames that called
// it keep their contents, and the thread can still go deep through the pages it gave back.
// Natively ReleaseUnusedStack does nothing (a POSIX thread's untouched stack costs no memory),
// so here this is a safety test only; that the pages really leave the working set is checked in
// thread_stack_win_test.cpp.
#include <gtest/gtest.h>

#include <cstddef>
#include <thread>

#include "platform/thread_stack.h"

namespace {

constexpr size_t kFrameBytes = 4096;

unsigned char Pattern(size_t i, int level) { return static_cast<unsigned char>(i * 7 + static_cast<size_t>(level)); }

// A frame of 4 KB filled with its level's pattern, `level` deep, with `deepest` run at the
// bottom; the number of bytes found changed in all of them once the calls have returned.
template <typename Deepest>
int PatternedCalls(int level, const Deepest& deepest) {
  volatile unsigned char frame[kFrameBytes];
  for (size_t i = 0; i < kFrameBytes; ++i) frame[i] = Pattern(i, level);
  int changed = level > 0 ? PatternedCalls(level - 1, deepest) : deepest();
  for (size_t i = 0; i < kFrameBytes; ++i) changed += frame[i] != Pattern(i, level) ? 1 : 0;
  return changed;
}

TEST(ThreadStack, GivingBackKeepsTheCallersFramesAndTheThreadCanStillGoDeep) {
  int changedAbove = -1, changedDeep = -1;
  std::thread([&] {
    // 32 KB of live frames above the call, more than its margin.
    changedAbove = PatternedCalls(8, [] {
      ReleaseUnusedStack();
      return 0;
    });
    // 800 KB deep, through pages given back.
    changedDeep = PatternedCalls(200, [] { return 0; });
  }).join();
  EXPECT_EQ(0, changedAbove);
  EXPECT_EQ(0, changedDeep);
}

}  // namespace
