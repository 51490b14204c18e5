// The desktop seam: everything the portable logic asks of the windowing system.
// The Win32 implementation lives in desktop_win.cpp; tests install a recording double.
#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <utility>

// Message-box flags and answers, with the system's own values so the Win32 side passes them through.
namespace mb {
constexpr unsigned kOk = 0x0;
constexpr unsigned kYesNo = 0x4;
constexpr unsigned kIconError = 0x10;
constexpr unsigned kIconQuestion = 0x20;
constexpr unsigned kIconWarning = 0x30;
constexpr unsigned kIconInformation = 0x40;
constexpr int kIdOk = 1;
constexpr int kIdYes = 6;
constexpr int kIdNo = 7;
}  // namespace mb

struct LocalTime {
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// Tray icon states the status watcher can show.
enum class TrayStatus { Main, Play, Pause, Stop };

class Desktop {
 public:
  virtual ~Desktop() = default;
  // A message box without owner window; returns the button pressed (mb::kIdOk, kIdYes, ...).
  // Its text and caption are UTF-8, as the language texts are.
  virtual int ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) = 0;
  // Hands a text of `lines` lines to the hot-info display (may be called from any thread).
  virtual void DisplayHotInfo(const std::string& text, int lines) = 0;
  virtual void SetTrayStatus(TrayStatus status) = 0;
  // The tray icon's tooltip (may be called from any thread).
  virtual void SetTrayTip(const std::u16string& tip) = 0;
  // Starts a program or document the way the shell does; returns the shell's start code (> 32 is success).
  virtual int StartProgram(const std::string& file, const std::string& folder) = 0;
  virtual void Sleep(unsigned milliseconds) = 0;
  virtual uint32_t TickCount() = 0;
  virtual LocalTime Now() = 0;
};

// A desktop that hands every call on to another; a wrapper overrides only what it changes.
class ForwardingDesktop : public Desktop {
 public:
  explicit ForwardingDesktop(Desktop& inner) : inner_(inner) {}
  int ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) override {
    return inner_.ShowMessageBox(text, caption, flags);
  }
  void DisplayHotInfo(const std::string& text, int lines) override { inner_.DisplayHotInfo(text, lines); }
  void SetTrayStatus(TrayStatus status) override { inner_.SetTrayStatus(status); }
  void SetTrayTip(const std::u16string& tip) override { inner_.SetTrayTip(tip); }
  int StartProgram(const std::string& file, const std::string& folder) override {
    return inner_.StartProgram(file, folder);
  }
  void Sleep(unsigned milliseconds) override { inner_.Sleep(milliseconds); }
  uint32_t TickCount() override { return inner_.TickCount(); }
  LocalTime Now() override { return inner_.Now(); }

 private:
  Desktop& inner_;
};

// At most one failure box (OK only, with the warning or error icon) of each text and caption is
// open at a time, whoever asks for it (a hotkey, a timer, a worker, the web remote): a phone
// tapping a failing command five times must not leave five boxes, nor nest five modal loops.
// Any other box is always shown: a question needs its answer, and information (the hotkey
// help) opens once per asking.
class OpenBoxes {
 public:
  // Runs `show` and returns its answer, unless a like failure box is open: then mb::kIdOk at once.
  int Show(const std::string& text, const std::string& caption, unsigned flags, const std::function<int()>& show);

 private:
  std::mutex lock_;  // a leaf: never held while a box is up
  std::set<std::pair<std::string, std::string>> open_;
};

class ThreadOwner;

// Asks `ready` up to `polls` times, `periodMs` apart (the desktop's sleep), then calls `then`
// with whether it answered true. Off the main thread this happens on the calling thread, which
// waits. On the main thread the asking runs on a thread of `threads` and `then` comes back to
// the main thread as a queued call, so the main thread goes on serving its windows meanwhile.
// `ready` must be safe to call from any thread.
void PollThen(Desktop& desktop, ThreadOwner& threads, unsigned periodMs, int polls, std::function<bool()> ready,
              std::function<void(bool)> then);
