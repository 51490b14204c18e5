/*
 * A mutex-guarded stop flag with a condition variable lets workers sleep between polls yet wake at
 * once on a stop; WorkerThread runs its body on a detached thread and records the body's end the
 * same way.
 */
#include "actions/worker_thread.h"

#include <system_error>
#include <thread>
#include <utility>

#include "platform/thread_stack.h"

void StopSignal::Request() {
  {
    std::lock_guard<std::mutex> hold(lock_);
    requested_ = true;
  }
  // Waiters are notified after the lock is released, so a woken waiter does not block on it.
  changed_.notify_all();
}

bool StopSignal::Requested() const {
  std::lock_guard<std::mutex> hold(lock_);
  return requested_;
}

bool StopSignal::Wait(unsigned milliseconds) const {
  std::unique_lock<std::mutex> hold(lock_);
  return changed_.wait_for(hold, std::chrono::milliseconds(milliseconds), [this] { return requested_; });
}

void PollUntilStopped(const StopSignal& stop, unsigned periodMs, const std::function<bool()>& pass) {
  // A stop requested before the first pass means nothing runs; Wait answering true ends the loop.
  while (!stop.Requested() && pass() && !stop.Wait(periodMs)) {
  }
}

std::shared_ptr<WorkerThread> WorkerThread::Start(std::function<void(const StopSignal&)> body) {
  auto worker = std::make_shared<WorkerThread>();
  try {
    // The thread holds its own reference to the worker, so the object outlives the body.
    std::thread([worker, body = std::move(body)] {
      // A worker lives as long as the program and polls: a few kilobytes of stack are its own.
      ReleaseUnusedStack();
      body(worker->stop_);
      {
        std::lock_guard<std::mutex> hold(worker->lock_);
        worker->ended_ = true;
      }
      worker->endedChanged_.notify_all();
    }).detach();
  } catch (const std::system_error&) {
    return nullptr;
  }
  return worker;
}

bool WorkerThread::Ended() const {
  std::lock_guard<std::mutex> hold(lock_);
  return ended_;
}

bool WorkerThread::WaitEnded(std::chrono::steady_clock::time_point deadline) const {
  std::unique_lock<std::mutex> hold(lock_);
  return endedChanged_.wait_until(hold, deadline, [this] { return ended_; });
}
