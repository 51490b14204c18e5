// The Win32 player port: window messages to the player's main window, each with a time-out,
// and reads of its process's memory.
#pragma once
#include "player/player_port.h"

class Win32PlayerPort : public PlayerPort {
 public:
  PlayerWindow FindPlayerWindow(const std::string& className) override;
  void SendCommand(PlayerWindow window, uint32_t command) override;
  int32_t SendQuery(PlayerWindow window, uint32_t code, int32_t argument) override;
  std::unique_ptr<PlayerMemory> OpenMemory(PlayerWindow window) override;
};
