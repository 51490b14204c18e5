// Prints the running Quorlin's handle count and private memory: "handles N private_kb N".
// Wine answers GetProcessHandleCount and GetProcessMemoryInfo for another process with zeros;
// the system-wide handle list and the process's VM counters from ntdll are filled in.
#include <windows.h>
#include <winternl.h>

#include <cstdio>
#include <vector>

#include "quorlin_wire.h"

namespace {

struct HandleEntry {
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

using QuerySystem = NTSTATUS(WINAPI*)(ULONG, PVOID, ULONG, PULONG);
using QueryProcess = NTSTATUS(WINAPI*)(HANDLE, ULONG, PVOID, ULONG, PULONG);

}  // namespace

int main() {
  HWND window = FindWindowA(QUORLIN_WINDOW_CLASS, QUORLIN_WINDOW_TITLE);
  if (!window) return std::puts("no Quorlin window"), 1;
  DWORD id = 0;
  GetWindowThreadProcessId(window, &id);
  HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  auto querySystem = reinterpret_cast<QuerySystem>(reinterpret_cast<void*>(GetProcAddress(ntdll, "NtQuerySystemInformation")));
  auto queryProcess = reinterpret_cast<QueryProcess>(reinterpret_cast<void*>(GetProcAddress(ntdll, "NtQueryInformationProcess")));
  if (!querySystem || !queryProcess) return std::puts("no ntdll queries"), 1;

  std::vector<char> buffer(1 << 22);
  ULONG length = 0;
  if (querySystem(kSystemHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()), &length) != 0)
    return std::puts("cannot list handles"), 1;
  const auto* list = reinterpret_cast<const HandleList*>(buffer.data());
  unsigned long handles = 0;
  for (ULONG i = 0; i < list->count; ++i)
    if (list->entries[i].ownerPid == id) ++handles;

  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, id);
  if (!process) return std::puts("cannot open the process"), 1;
  VM_COUNTERS counters{};
  NTSTATUS status = queryProcess(process, kProcessVmCounters, &counters, sizeof counters, &length);
  CloseHandle(process);
  if (status != 0) return std::puts("cannot read the process"), 1;
  std::printf("handles %lu private_kb %lu\n", handles, static_cast<unsigned long>(counters.PagefileUsage / 1024));
  return 0;
}
