// Another process's handle count and private memory, for the tests and benchmarks that check
// nothing accumulates. Wine answers GetProcessHandleCount and GetProcessMemoryInfo for another
// process with zeros; the system-wide handle list and the process's VM counters from ntdll are
// filled in, so these are read there.
#pragma once
#include <windows.h>

namespace wt {

struct ProcessStats {
  unsigned long handles = 0;
  unsigned long privateKb = 0;
};

// The counts of process `id` now; false (with a reason in `why` when given) when the system
// does not answer.
bool ReadProcessStats(DWORD id, ProcessStats& stats, const char** why = nullptr);

}  // namespace wt
