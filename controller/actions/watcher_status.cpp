/*
 * A single atomic, made on first call, is shared by every caller.
 */
#include "actions/watcher_status.h"

std::atomic<int32_t>& WatchedPlayerStatus() {
  static std::atomic<int32_t> status{0};
  return status;
}

void ResetWatchedPlayerStatus() { WatchedPlayerStatus().store(0); }
