#include <windows.h>

#include <cstdint>

#include "platform/thread_stack.h"

// mingw-w64's NtCurrentTeb reads the thread's block through a zero-length array, which GCC 12
// reports as out of bounds where it is inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
void ReleaseUnusedStack() {
  // Kept below the current frame for the calls this thread makes next.
  constexpr uintptr_t kMargin = 16 * 1024;
  SYSTEM_INFO system{};
  GetSystemInfo(&system);
  const uintptr_t page = system.dwPageSize ? system.dwPageSize : 4096;
  // The lowest committed address of this thread's stack (under Wine all of the stack is
  // committed but its two guard pages).
  const auto* block = reinterpret_cast<const NT_TIB*>(NtCurrentTeb());
  const uintptr_t limit = reinterpret_cast<uintptr_t>(block->StackLimit);
  const uintptr_t frame = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
  if (frame < limit + kMargin + page) return;
  const uintptr_t end = (frame - kMargin) & ~(page - 1);
  // MEM_RESET keeps the pages committed; their contents, below every live frame, are of no
  // interest. Should the system refuse, they stay as they were: nothing depends on it.
  VirtualAlloc(reinterpret_cast<void*>(limit), end - limit, MEM_RESET, PAGE_READWRITE);
}
#pragma GCC diagnostic pop
