// The Win32 player port: window messages to the player's main window and reads of its memory.
#include <windows.h>

#include <algorithm>

#include "player/player_port_win.h"

namespace {

HWND AsHwnd(PlayerWindow window) { return reinterpret_cast<HWND>(window); }

// A player that has stopped answering (hung, or held in a long modal loop) must not hold the
// tray, the hotkeys or the web remote with it: each message waits at most this long, and not
// at all once the system counts the player as hung. A command that timed out still reaches
// the player when it answers again; a query that timed out reads as 0.
constexpr UINT kAnswerTimeoutMs = 2000;

LRESULT SendWithTimeout(PlayerWindow window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutA(AsHwnd(window), message, wParam, lParam, SMTO_ABORTIFHUNG, kAnswerTimeoutMs, &result))
    return 0;
  return static_cast<LRESULT>(result);
}

std::size_t PageSize() {
  SYSTEM_INFO info;
  GetSystemInfo(&info);
  return info.dwPageSize ? info.dwPageSize : 4096;
}

class ProcessMemory : public PlayerMemory {
 public:
  explicit ProcessMemory(HANDLE process) : process_(process) {}
  ~ProcessMemory() override { CloseHandle(process_); }

  // Reads page by page and keeps what was read before the first failing page. A read that
  // touches an unmapped page fails whole under Wine (real Windows copies part of it), so a
  // text that ends just before unmapped memory would otherwise be lost.
  std::size_t Copy(uint32_t address, void* to, std::size_t size) override {
    static const std::size_t page = PageSize();
    std::size_t done = 0;
    while (done < size) {
      uintptr_t from = static_cast<uintptr_t>(address) + done;
      std::size_t chunk = std::min(size - done, page - from % page);
      SIZE_T read = 0;
      BOOL ok = ReadProcessMemory(process_, reinterpret_cast<LPCVOID>(from),
                                  static_cast<char*>(to) + done, chunk, &read);
      if (!ok || read != chunk) break;
      done += chunk;
    }
    return done;
  }

 private:
  HANDLE process_;
};

}  // namespace

PlayerWindow Win32PlayerPort::FindPlayerWindow(const std::string& className) {
  return reinterpret_cast<PlayerWindow>(FindWindowA(className.c_str(), nullptr));
}

void Win32PlayerPort::SendCommand(PlayerWindow window, uint32_t command) {
  SendWithTimeout(window, WM_COMMAND, command, 0);
}

int32_t Win32PlayerPort::SendQuery(PlayerWindow window, uint32_t code, int32_t argument) {
  return static_cast<int32_t>(
      SendWithTimeout(window, WM_USER, static_cast<WPARAM>(argument), static_cast<LPARAM>(code)));
}

std::unique_ptr<PlayerMemory> Win32PlayerPort::OpenMemory(PlayerWindow window) {
  DWORD processId = 0;
  if (!GetWindowThreadProcessId(AsHwnd(window), &processId) || processId == 0) return nullptr;
  HANDLE process = OpenProcess(PROCESS_VM_READ, FALSE, processId);
  if (!process) return nullptr;
  return std::make_unique<ProcessMemory>(process);
}
