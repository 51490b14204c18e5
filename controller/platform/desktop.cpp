#include "platform/desktop.h"

#include <atomic>
#include <thread>
#include <utility>

#include "platform/main_thread.h"

Desktop& PlatformDesktop();  // desktop_win.cpp / desktop_posix.cpp

namespace {
std::atomic<Desktop*> installed{nullptr};
}

Desktop& TheDesktop() {
  Desktop* d = installed.load();
  return d ? *d : PlatformDesktop();
}

void SetDesktop(Desktop* desktop) { installed.store(desktop); }

namespace {
bool PollUntilReady(Desktop& desktop, unsigned periodMs, int polls, const std::function<bool()>& ready) {
  for (int i = 0; i < polls; ++i) {
    desktop.Sleep(periodMs);
    if (ready()) return true;
  }
  return false;
}
}  // namespace

void Desktop::PollThen(unsigned periodMs, int polls, std::function<bool()> ready,
                       std::function<void(bool)> then) {
  if (!OnMainThread()) {
    then(PollUntilReady(*this, periodMs, polls, ready));
    return;
  }
  std::thread([this, periodMs, polls, ready = std::move(ready), then = std::move(then)]() mutable {
    bool found = PollUntilReady(*this, periodMs, polls, ready);
    RunOnMainThread([then = std::move(then), found] { then(found); });
  }).detach();
}
