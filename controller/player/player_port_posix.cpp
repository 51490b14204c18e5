// Outside Windows there is no player to find: every lookup answers "no window".
#include "player/player_port.h"

namespace {
class NoPlayerPort : public PlayerPort {
 public:
  PlayerWindow FindPlayerWindow(const std::string&) override { return 0; }
  void SendCommand(PlayerWindow, uint32_t) override {}
  int32_t SendQuery(PlayerWindow, uint32_t, int32_t) override { return 0; }
  std::unique_ptr<PlayerMemory> OpenMemory(PlayerWindow) override { return nullptr; }
};
}  // namespace

PlayerPort& PlatformPlayerPort() {
  static NoPlayerPort port;
  return port;
}
