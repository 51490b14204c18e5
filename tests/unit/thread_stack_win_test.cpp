// The stack pages a thread gives back leave its working set: they no longer count in the
// process's private memory until the thread goes that deep again.
#include <windows.h>
#define PSAPI_VERSION 2
#include <psapi.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

#include "platform/thread_stack.h"

namespace {

constexpr size_t kPage = 4096;
constexpr size_t kAreaBytes = 512 * 1024;
// Only the lowest half of the area is looked at: far below every frame that is live when the
// pages are given back, and below what the calls that look at them use.
constexpr size_t kCheckedPages = kAreaBytes / 2 / kPage;

// Fills an area far down the stack and answers its lowest address.
__attribute__((noinline)) uintptr_t TouchDeepArea() {
  volatile unsigned char area[kAreaBytes];
  for (size_t i = 0; i < kAreaBytes; ++i) area[i] = 0xA5;
  return reinterpret_cast<uintptr_t>(&area[0]);
}

// How many of the `pages` pages from `low` on the system counts in the working set. The answer
// lives on the heap so that asking does not write over the pages asked about.
size_t ResidentPages(uintptr_t low, size_t pages) {
  const uintptr_t first = (low + kPage - 1) & ~(kPage - 1);
  std::vector<PSAPI_WORKING_SET_EX_INFORMATION> info(pages);
  for (size_t i = 0; i < pages; ++i) info[i].VirtualAddress = reinterpret_cast<void*>(first + i * kPage);
  if (!QueryWorkingSetEx(GetCurrentProcess(), info.data(),
                         static_cast<DWORD>(info.size() * sizeof(PSAPI_WORKING_SET_EX_INFORMATION))))
    return SIZE_MAX;
  size_t resident = 0;
  for (const auto& page : info) resident += page.VirtualAttributes.Valid ? 1 : 0;
  return resident;
}

TEST(ThreadStackWin, PagesBelowTheFrameLeaveTheWorkingSet) {
  size_t before = 0, after = 0;
  std::thread([&] {
    const uintptr_t low = TouchDeepArea();
    before = ResidentPages(low, kCheckedPages);
    ReleaseUnusedStack();
    after = ResidentPages(low, kCheckedPages);
  }).join();
  // The pages just written are seen in the working set: the look itself works.
  EXPECT_EQ(kCheckedPages, before);
  EXPECT_EQ(0u, after);
}

}  // namespace
