/*
 * Holds two helpers built on the desktop seam. OpenBoxes lets only one like failure box be open at
 * a time. PollThen asks a readiness check on a timer, moving the waiting onto a worker thread when
 * called from the main thread. Both wait only through the desktop's Sleep.
 */
#include "platform/desktop.h"

#include <utility>

#include "platform/main_thread.h"
#include "platform/threads.h"

namespace {
bool PollUntilReady(Desktop& desktop, unsigned periodMs, int polls, const std::function<bool()>& ready,
                    const StopSignal* stop = nullptr) {
  // Each round sleeps first, so `ready` is never asked before one period has passed; with zero
  // polls the answer is false at once.
  for (int i = 0; i < polls; ++i) {
    desktop.Sleep(periodMs);
    // The stop is checked after each sleep, so shutdown ends the polling within one period without
    // asking `ready` again.
    if (stop && stop->Requested()) return false;
    if (ready()) return true;
  }
  return false;
}
}  // namespace

int OpenBoxes::Show(const std::string& text, const std::string& caption, unsigned flags,
                    const std::function<int()>& show) {
  // The low four bits hold the buttons and the next four the icon, as in the system's flags.
  constexpr unsigned kButtons = 0xF, kIcon = 0xF0;
  const unsigned icon = flags & kIcon;
  // A box can outlast shutdown's wait for its thread: whatever follows it may not run then.
  auto showThenHold = [&] {
    const int answer = show();
    HoldIfAbandoned();
    return answer;
  };
  if ((flags & kButtons) != mb::kOk || (icon != mb::kIconWarning && icon != mb::kIconError)) return showThenHold();
  const auto key = std::make_pair(text, caption);
  {
    std::lock_guard<std::mutex> hold(lock_);
    // A failed insert means a box of this text and caption is already up: the caller gets OK and
    // no second box.
    if (!open_.insert(key).second) return mb::kIdOk;
  }
  // Erases the key on every way out of the function, including an exception from `show`, while the
  // lock stays free during the box itself.
  struct Closed {
    OpenBoxes& boxes;
    const std::pair<std::string, std::string>& key;
    ~Closed() {
      std::lock_guard<std::mutex> hold(boxes.lock_);
      boxes.open_.erase(key);
    }
  } closed{*this, key};
  return showThenHold();
}

void PollThen(Desktop& desktop, ThreadOwner& threads, unsigned periodMs, int polls, std::function<bool()> ready,
              std::function<void(bool)> then) {
  if (!OnMainThread()) {
    then(PollUntilReady(desktop, periodMs, polls, ready));
    return;
  }
  auto lookOut = [&desktop, periodMs, polls, ready, then](const StopSignal& stop) {
    bool found = PollUntilReady(desktop, periodMs, polls, ready, &stop);
    // When shutdown has asked to stop, `then` is dropped and never queued to the main thread.
    if (!stop.Requested()) RunOnMainThread([then, found] { then(found); });
  };
  // If no thread could be started, the polling runs here and blocks the main thread for its whole
  // length.
  if (!threads.Start("start look-out", lookOut)) then(PollUntilReady(desktop, periodMs, polls, ready));
}
