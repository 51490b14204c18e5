// The player status last seen by the status watcher. The watcher owns it; loading the settings
// resets it to 0 so the tray icon is set afresh on the next poll.
#pragma once
#include <atomic>
#include <cstdint>

std::atomic<int32_t>& WatchedPlayerStatus();
void ResetWatchedPlayerStatus();
