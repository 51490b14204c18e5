// Prints the running Quorlin's handle count and private memory: "handles N private_kb N".
#include <windows.h>

#include <cstdio>

#include "quorlin_wire.h"
#include "support/process_stats.h"

int main() {
  HWND window = FindWindowA(QUORLIN_WINDOW_CLASS, QUORLIN_WINDOW_TITLE);
  if (!window) return std::puts("no Quorlin window"), 1;
  DWORD id = 0;
  GetWindowThreadProcessId(window, &id);
  wt::ProcessStats stats;
  const char* why = "";
  if (!wt::ReadProcessStats(id, stats, &why)) return std::puts(why), 1;
  std::printf("handles %lu private_kb %lu\n", stats.handles, stats.privateKb);
  return 0;
}
