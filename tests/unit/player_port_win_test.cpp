// The Win32 player port against a window and memory of this very process.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/window_class_win.h"
#include "player/player_port_win.h"

namespace {

const char* const kTestClass = "QLPortTestWindow";

// Answers WM_USER with lParam×1000 plus wParam read as a signed LONG, so one return value shows
// both which argument travelled in which parameter and that a negative argument kept its sign.
LRESULT CALLBACK AnswerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_USER) return static_cast<LRESULT>(lParam * 1000 + static_cast<LONG>(wParam));
  return DefWindowProcA(window, message, wParam, lParam);
}

class Win32PortTest : public ::testing::Test {
 protected:
  // The window is an unshown 10×10 popup; the tests only need its class to be found and its
  // procedure to answer.
  void SetUp() override {
    WindowClassArgs answering;
    answering.name = kTestClass;
    answering.procedure = AnswerProc;
    RegisterWindowClass(answering);
    window_ = CreateWindowA(kTestClass, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, window_);
  }
  void TearDown() override { DestroyWindow(window_); }
  HWND window_ = nullptr;
  Win32PlayerPort port;
};

TEST_F(Win32PortTest, FindsTheWindowByClassAndPassesQueryArguments) {
  PlayerWindow found = port.FindPlayerWindow(kTestClass);
  EXPECT_EQ(reinterpret_cast<PlayerWindow>(window_), found);
  EXPECT_EQ(0u, port.FindPlayerWindow("QLNoSuchClass"));
  // 120999 is 121×1000−1: the query code arrived in lParam and the argument -1 in wParam, still
  // negative.
  EXPECT_EQ(121 * 1000 - 1, port.SendQuery(found, 121, -1));
  EXPECT_EQ(212 * 1000 + 4, port.SendQuery(found, 212, 4));
}

// The end of a readable region that is followed by memory a read cannot touch at all.
// Freshly allocated memory does not serve: Wine reads a process's own reserved, released and
// no-access pages without complaint, but fails at the edges of the address space it set up.
char* EndOfReadableRegion(HANDLE self) {
  MEMORY_BASIC_INFORMATION region;
  // Walks regions upward from 0x10000 until VirtualQuery fails or the bound is passed. A region
  // qualifies if it is committed, not guarded or no-access, its last byte reads and the byte just
  // past it does not.
  for (uintptr_t at = 0x10000; at < 0x7FFE0000 && VirtualQuery(reinterpret_cast<void*>(at), &region, sizeof region);) {
    uintptr_t end = reinterpret_cast<uintptr_t>(region.BaseAddress) + region.RegionSize;
    char probe;
    SIZE_T read = 0;
    if (region.State == MEM_COMMIT && !(region.Protect & (PAGE_NOACCESS | PAGE_GUARD)) &&
        ReadProcessMemory(self, reinterpret_cast<void*>(end - 1), &probe, 1, &read) &&
        !ReadProcessMemory(self, reinterpret_cast<void*>(end), &probe, 1, &read))
      return reinterpret_cast<char*>(end);
    at = end;
  }
  return nullptr;
}

TEST_F(Win32PortTest, KeepsWhatWasReadBeforeUnreadableMemory) {
  HANDLE self = OpenProcess(PROCESS_VM_READ, FALSE, GetCurrentProcessId());
  ASSERT_NE(nullptr, self);
  char* end = EndOfReadableRegion(self);
  CloseHandle(self);
  // Skips rather than fails when no such edge exists in this process.
  if (!end) GTEST_SKIP() << "no readable region followed by unreadable memory";

  std::unique_ptr<PlayerMemory> memory = port.OpenMemory(port.FindPlayerWindow(kTestClass));
  ASSERT_NE(nullptr, memory);
  std::vector<char> buffer(8192, 'x');
  // Asking for 8192 bytes from 6 bytes before the edge returns 6, and those bytes match the
  // source, so the part read before the failure is kept.
  ASSERT_EQ(6u, memory->Copy(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(end - 6)), buffer.data(), buffer.size()));
  EXPECT_EQ(0, std::memcmp(end - 6, buffer.data(), 6));
  EXPECT_EQ(0u, memory->Copy(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(end)), buffer.data(), 16));

  std::vector<char> source(10000, 'a');
  source[9000] = '\0';
  // Copy returns the full size asked for and stops at the size, not at a terminator; the
  // terminator at 9000 lies beyond the 8192 bytes read from offset 1.
  EXPECT_EQ(buffer.size(), memory->Copy(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(source.data() + 1)), buffer.data(), buffer.size()));
  EXPECT_EQ(std::string(8192, 'a'), std::string(buffer.data(), buffer.size()));
}

TEST_F(Win32PortTest, NoMemoryForAWindowThatIsGone) {
  // Once DestroyWindow has run, the handle no longer names a window, so OpenMemory has no process
  // to open and returns null.
  HWND gone = CreateWindowA(kTestClass, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  DestroyWindow(gone);
  EXPECT_EQ(nullptr, port.OpenMemory(reinterpret_cast<PlayerWindow>(gone)));
}

}  // namespace
