/*
 * Holds the process-wide player port. A port installed with SetPlayerPort replaces the platform's
 * own, and installing null goes back to the platform's port.
 */
#include "player/player_port.h"

#include <atomic>

PlayerPort& PlatformPlayerPort();  // player_port_win.cpp / player_port_posix.cpp

namespace {
std::atomic<PlayerPort*> installed{nullptr};
}

PlayerPort& ThePlayerPort() {
  PlayerPort* port = installed.load();
  return port ? *port : PlatformPlayerPort();
}

void SetPlayerPort(PlayerPort* port) { installed.store(port); }
