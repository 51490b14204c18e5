#include "platform/main_thread.h"

#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace {
std::mutex queueLock;
std::deque<std::function<void()>> queue;
std::function<void()> waker;  // set while calls are taken
std::thread::id mainThread;
}  // namespace

void StartMainThreadCalls(std::function<void()> wake) {
  std::lock_guard<std::mutex> hold(queueLock);
  mainThread = std::this_thread::get_id();
  waker = std::move(wake);
}

void StopMainThreadCalls() {
  std::deque<std::function<void()>> dropped;
  {
    std::lock_guard<std::mutex> hold(queueLock);
    waker = nullptr;
    dropped.swap(queue);
  }
}  // the dropped calls' captures are released outside the lock

bool OnMainThread() {
  std::lock_guard<std::mutex> hold(queueLock);
  return waker && std::this_thread::get_id() == mainThread;
}

bool RunOnMainThread(std::function<void()> call) {
  std::function<void()> wake;
  {
    std::lock_guard<std::mutex> hold(queueLock);
    if (!waker) return false;
    queue.push_back(std::move(call));
    wake = waker;
  }
  wake();
  return true;
}

void RunQueuedMainThreadCalls() {
  std::deque<std::function<void()>> due;
  {
    std::lock_guard<std::mutex> hold(queueLock);
    due.swap(queue);
  }
  // A call may show a message box whose loop runs the next wake-up: calls queued meanwhile
  // go to the fresh queue, and each call runs once.
  for (auto& call : due) call();
}
