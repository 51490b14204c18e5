// The latency benchmarks' arithmetic: performance-counter ticks in microseconds, and a
// percentile of a run's samples.
#pragma once
#include <windows.h>

#include <algorithm>
#include <vector>

inline double Microseconds(LONGLONG ticks) {
  static const LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  return double(ticks) * 1e6 / double(frequency.QuadPart);
}

// The sample at fraction `p` of the sorted samples; 0 for none.
inline double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<size_t>(p * values.size()))];
}
