// The shell's item lists (folders named by item list rather than by path).
#pragma once
#include <windows.h>
#include <shlobj.h>

// Gives an item list back to the shell's allocator. Through SHGetMalloc, which every shell
// exports by name, rather than CoTaskMemFree: importing ole32 for this one call would load COM
// at every start (under Wine about 1.1 MB of private memory, see system_library_win.h).
inline void FreeItemList(LPITEMIDLIST list) {
  IMalloc* allocator = nullptr;
  if (list && SUCCEEDED(SHGetMalloc(&allocator)) && allocator) {
    allocator->Free(list);
    allocator->Release();
  }
}
