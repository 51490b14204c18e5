// The player port: everything the player link asks of the player's process. The Win32 port
// (player_port_win.h) talks to the real player window; tests pass a recording double.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// The player's main window as an opaque handle; 0 means none.
using PlayerWindow = std::uintptr_t;

// The player's process opened for reading; closed when destroyed.
class PlayerMemory {
 public:
  virtual ~PlayerMemory() = default;
  // Copies up to `size` bytes starting at `address` in the player's process into `to`.
  // Returns how many bytes were copied from the start; 0 when nothing could be read.
  virtual std::size_t Copy(uint32_t address, void* to, std::size_t size) = 0;
};

class PlayerPort {
 public:
  virtual ~PlayerPort() = default;
  // A top-level window of that class, or 0.
  virtual PlayerWindow FindPlayerWindow(const std::string& className) = 0;
  // A menu command (WM_COMMAND, lParam 0); returns once the player has handled it, or after a
  // short time-out when the player does not answer (the command still reaches it later).
  virtual void SendCommand(PlayerWindow window, uint32_t command) = 0;
  // A query (WM_USER, wParam = argument, lParam = code); returns the player's answer, 0 when
  // it does not answer within the time-out.
  virtual int32_t SendQuery(PlayerWindow window, uint32_t code, int32_t argument) = 0;
  // Opens the window's process for reading; null when that is refused or the window is gone.
  virtual std::unique_ptr<PlayerMemory> OpenMemory(PlayerWindow window) = 0;
};
