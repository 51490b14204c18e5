/*
 * Counts the handles another process holds and reads its private memory, using two ntdll queries
 * looked up at run time. ReadProcessStats walks the system-wide handle list and counts entries
 * owned by `id`, then opens the process to read its VM counters. Any failing step returns false
 * through Fail, and `stats` is written only after both steps succeed.
 */
#include "support/process_stats.h"

#include <winternl.h>

#include <vector>

#include "platform/system_library_win.h"

namespace wt {

namespace {

// One entry of the system's handle list (information class 16), as the 32-bit system lays it out.
struct HandleEntry {
  // Only the owner id is read; the other fields keep each entry 16 bytes long (4+1+1+2+4+4 on
  // 32-bit), so entries[i] lands on the right record.
  ULONG ownerPid;
  BYTE objectType;
  BYTE flags;
  USHORT value;
  PVOID object;
  ULONG access;
};
struct HandleList {
  ULONG count;
  HandleEntry entries[1];
};
constexpr ULONG kSystemHandleInformation = 16;
constexpr ULONG kProcessVmCounters = 3;
constexpr NTSTATUS kInfoLengthMismatch = static_cast<NTSTATUS>(0xC0000004);

using QuerySystem = NTSTATUS(WINAPI*)(ULONG, PVOID, ULONG, PULONG);
using QueryProcess = NTSTATUS(WINAPI*)(HANDLE, ULONG, PVOID, ULONG, PULONG);

bool Fail(const char** why, const char* reason) {
  if (why) *why = reason;
  return false;
}

}  // namespace

bool ReadProcessStats(DWORD id, ProcessStats& stats, const char** why) {
  SystemLibrary ntdll = SystemLibrary::Resident("ntdll.dll");
  if (!ntdll.Loaded()) return Fail(why, "no ntdll");
  auto querySystem = ntdll.Function<QuerySystem>("NtQuerySystemInformation");
  auto queryProcess = ntdll.Function<QueryProcess>("NtQueryInformationProcess");
  if (!querySystem || !queryProcess) return Fail(why, "no ntdll queries");

  // The list is system-wide: it grows with every process, so the buffer grows until it fits.
  std::vector<char> buffer(1 << 20);
  ULONG length = 0;
  NTSTATUS status;
  // The buffer starts at 1 MiB and doubles on each length mismatch: 1, 2, 4 ... 32, then 64 MiB is
  // the last size tried. A mismatch at 64 MiB ends the loop with a non-zero status.
  while ((status = querySystem(kSystemHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()), &length)) ==
             kInfoLengthMismatch &&
         buffer.size() < (64u << 20))
    buffer.resize(buffer.size() * 2);
  if (status != 0) return Fail(why, "cannot list handles");
  const auto* list = reinterpret_cast<const HandleList*>(buffer.data());
  unsigned long handles = 0;
  for (ULONG i = 0; i < list->count; ++i)
    if (list->entries[i].ownerPid == id) ++handles;

  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, id);
  if (!process) return Fail(why, "cannot open the process");
  VM_COUNTERS counters{};
  status = queryProcess(process, kProcessVmCounters, &counters, sizeof counters, &length);
  CloseHandle(process);
  if (status != 0) return Fail(why, "cannot read the process's counters");
  stats.handles = handles;
  // PagefileUsage is in bytes: 5,242,880 becomes 5120.
  stats.privateKb = static_cast<unsigned long>(counters.PagefileUsage / 1024);
  return true;
}

}  // namespace wt
