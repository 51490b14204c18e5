// One round trip to the substitute player from another process, as the web remote's queries
// make it: FindWindowA by class, then SendMessageA of query 125 (the list position). Prints the
// median and 99th percentile of 500 in microseconds: "query_us p50 N p99 N".
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

int main() {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  std::vector<double> samples;
  for (int i = 0; i < 500; ++i) {
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    HWND player = FindWindowA("Winamp v1.x", nullptr);
    if (!player) return std::puts("no player window"), 1;
    SendMessageA(player, WM_USER, 0, 125);
    QueryPerformanceCounter(&end);
    samples.push_back((end.QuadPart - start.QuadPart) * 1e6 / frequency.QuadPart);
  }
  std::sort(samples.begin(), samples.end());
  std::printf("query_us p50 %.0f p99 %.0f\n", samples[samples.size() / 2], samples[samples.size() * 99 / 100]);
  return 0;
}
