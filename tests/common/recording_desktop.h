// A desktop for tests: records every message box, hot info, tray icon, program start and pause,
// and answers with the values set. Safe to call from several threads. Pass it where a desktop is wanted.
#pragma once
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop.h"

class RecordingDesktop : public Desktop {
 public:
  struct Box {
    std::string text, caption;
    unsigned flags;
  };

  int answer = mb::kIdOk;  // the button every box returns
  int startCode = 33;      // the shell's answer to a start (> 32 is success)
  std::atomic<uint32_t> tickCount{0};  // the clock the desktop shows: set by the test
  LocalTime now{};
  std::function<void()> onBox;  // runs on the caller's thread while its box is "open"
  std::function<void()> onStart;
  std::function<void()> onHotInfo;  // runs on the caller's thread as a text is shown
  std::function<void(unsigned)> onSleep;

  std::vector<Box> boxes;
  std::vector<std::pair<std::string, int>> hotInfo;         // text, lines
  std::vector<std::pair<std::string, std::string>> starts;  // file, working folder
  std::vector<unsigned> sleeps;
  std::vector<TrayStatus> trayStatuses;
  std::vector<std::u16string> trayTips;

  int ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) override {
    {
      std::lock_guard<std::mutex> hold(lock_);
      boxes.push_back({text, caption, flags});
    }
    if (onBox) onBox();
    return answer;
  }
  void DisplayHotInfo(const std::string& text, int lines) override {
    {
      std::lock_guard<std::mutex> hold(lock_);
      hotInfo.emplace_back(text, lines);
    }
    if (onHotInfo) onHotInfo();
  }
  void SetTrayStatus(TrayStatus status) override {
    std::lock_guard<std::mutex> hold(lock_);
    trayStatuses.push_back(status);
  }
  // The tooltips so far, for a test to read while a worker adds to them.
  std::vector<std::u16string> TrayTips() {
    std::lock_guard<std::mutex> hold(lock_);
    return trayTips;
  }
  void SetTrayTip(const std::u16string& tip) override {
    std::lock_guard<std::mutex> hold(lock_);
    trayTips.push_back(tip);
  }
  int StartProgram(const std::string& file, const std::string& folder) override {
    {
      std::lock_guard<std::mutex> hold(lock_);
      starts.emplace_back(file, folder);
    }
    if (onStart) onStart();
    return startCode;
  }
  void Sleep(unsigned milliseconds) override {
    {
      std::lock_guard<std::mutex> hold(lock_);
      sleeps.push_back(milliseconds);
    }
    if (onSleep) onSleep(milliseconds);
  }
  uint32_t TickCount() override { return tickCount; }
  LocalTime Now() override { return now; }

 private:
  std::mutex lock_;
};
