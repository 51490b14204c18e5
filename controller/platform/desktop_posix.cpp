// The desktop outside Windows: there is no screen, so boxes and hot info go to stderr.
#include <chrono>
#include <ctime>
#include <iostream>
#include <thread>

#include "platform/desktop.h"

namespace {
class ConsoleDesktop : public Desktop {
 public:
  int ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) override {
    std::cerr << "[" << caption << "] " << text << "\n";
    // Only the low four bits of the flags are compared with the yes/no kind, so bits above them do
    // not change the answer. With nobody to click, a yes/no box answers No and any other box
    // answers OK.
    return (flags & 0xF) == mb::kYesNo ? mb::kIdNo : mb::kIdOk;
  }
  void DisplayHotInfo(const std::string& text, int) override { std::cerr << "[hot info] " << text << "\n"; }
  void SetTrayStatus(TrayStatus) override {}
  // Nothing is started. The value is the one the Windows desktop passes on from the shell for a
  // missing file, so callers take their not-found path.
  int StartProgram(const std::string&, const std::string&) override { return 2; }  // file not found
  void Sleep(unsigned ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
  uint32_t TickCount() override {
    using namespace std::chrono;
    // The count is cut to 32 bits, so it wraps after about 49.7 days, as GetTickCount does. The
    // steady clock's epoch is unspecified, so only differences mean anything.
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
  }
  LocalTime Now() override {
    std::time_t t = std::time(nullptr);
    std::tm parts{};
    // localtime_r fills this struct rather than a shared static one. If it fails, parts stays
    // zeroed and the answer is midnight.
    localtime_r(&t, &parts);
    return {parts.tm_hour, parts.tm_min, parts.tm_sec};
  }
};
}  // namespace

Desktop& PlatformDesktop() {
  // A function-local static is built once, on first use, even when threads race to it.
  static ConsoleDesktop desktop;
  return desktop;
}
