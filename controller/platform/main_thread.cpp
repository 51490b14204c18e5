#include "platform/main_thread.h"

#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace {
// Never destroyed: a thread that shutdown gave up on may still queue a call while the
// program's globals are destroyed.
struct Queue {
  std::mutex queueLock;
  std::deque<std::function<void()>> queue;
  std::function<void()> waker;  // set while calls are taken
  std::thread::id mainThread;
};
Queue& Q() {
  static Queue* queue = new Queue;
  return *queue;
}
}  // namespace

void StartMainThreadCalls(std::function<void()> wake) {
  std::lock_guard<std::mutex> hold(Q().queueLock);
  Q().mainThread = std::this_thread::get_id();
  Q().waker = std::move(wake);
}

void StopMainThreadCalls() {
  std::deque<std::function<void()>> dropped;
  {
    std::lock_guard<std::mutex> hold(Q().queueLock);
    Q().waker = nullptr;
    dropped.swap(Q().queue);
  }
}  // the dropped calls' captures are released outside the lock

bool OnMainThread() {
  std::lock_guard<std::mutex> hold(Q().queueLock);
  return Q().waker && std::this_thread::get_id() == Q().mainThread;
}

bool RunOnMainThread(std::function<void()> call) {
  std::function<void()> wake;
  {
    std::lock_guard<std::mutex> hold(Q().queueLock);
    if (!Q().waker) return false;
    Q().queue.push_back(std::move(call));
    wake = Q().waker;
  }
  wake();
  return true;
}

void RunQueuedMainThreadCalls() {
  std::deque<std::function<void()>> due;
  {
    std::lock_guard<std::mutex> hold(Q().queueLock);
    due.swap(Q().queue);
  }
  // A call may show a message box whose loop runs the next wake-up: calls queued meanwhile
  // go to the fresh queue, and each call runs once.
  for (auto& call : due) call();
}
