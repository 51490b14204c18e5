/*
 * Runs background threads and stops them on request. Start records a shared WorkerThread and gives
 * a copy to a detached thread, which runs the body with the record's StopSignal and then marks it
 * ended. StopAll requests every stop, waits against one deadline and flags the threads still
 * running as abandoned. HoldIfAbandoned finds its record through a thread-local pointer.
 */
#include "platform/threads.h"

#include <system_error>
#include <thread>
#include <utility>

#include "platform/thread_stack.h"

namespace {
// The record of the owned thread this is, for HoldIfAbandoned.
thread_local WorkerThread* currentThread = nullptr;
}  // namespace

void StopSignal::Request() {
  {
    std::lock_guard<std::mutex> hold(lock_);
    requested_ = true;
  }
  // The notify comes after the lock is released, so woken waiters do not block again at once on
  // the mutex.
  changed_.notify_all();
}

bool StopSignal::Requested() const {
  std::lock_guard<std::mutex> hold(lock_);
  return requested_;
}

bool StopSignal::Wait(unsigned milliseconds) const {
  std::unique_lock<std::mutex> hold(lock_);
  // The predicate makes a spurious wake-up keep waiting, and makes a stop requested before the
  // wait return at once.
  return changed_.wait_for(hold, std::chrono::milliseconds(milliseconds), [this] { return requested_; });
}

void PollUntilStopped(const StopSignal& stop, unsigned periodMs, const std::function<bool()>& pass) {
  // The body is empty: a stop before the pass, a false answer from pass, or a stop during the wait
  // each ends the loop.
  while (!stop.Requested() && pass() && !stop.Wait(periodMs)) {
  }
}

bool WorkerThread::Ended() const {
  std::lock_guard<std::mutex> hold(lock_);
  return ended_;
}

bool WorkerThread::WaitEnded(std::chrono::steady_clock::time_point deadline) const {
  std::unique_lock<std::mutex> hold(lock_);
  return endedChanged_.wait_until(hold, deadline, [this] { return ended_; });
}

std::shared_ptr<WorkerThread> ThreadOwner::Start(std::string name, std::function<void(const StopSignal&)> body) {
  auto thread = std::make_shared<WorkerThread>(std::move(name));
  {
    std::lock_guard<std::mutex> hold(lock_);
    // Records of ended threads are dropped here, so the list holds only threads that may still be
    // running. A dropped record lives on while others still hold it.
    std::vector<std::shared_ptr<WorkerThread>> busy;
    for (auto& t : threads_)
      if (!t->Ended()) busy.push_back(std::move(t));
    threads_.swap(busy);
    threads_.push_back(thread);
  }
  try {
    // The thread touches only its own record, which it keeps alive, never the owner.
    std::thread([thread, body = std::move(body)] {
      // Most threads live long and only poll: a few kilobytes of stack are their own.
      ReleaseUnusedStack();
      // Set before the body runs, so a HoldIfAbandoned called from inside the body finds this
      // record.
      currentThread = thread.get();
      body(thread->stop_);
      {
        std::lock_guard<std::mutex> hold(thread->lock_);
        thread->ended_ = true;
      }
      thread->endedChanged_.notify_all();
    }).detach();
  } catch (const std::system_error&) {
    std::lock_guard<std::mutex> hold(lock_);
    for (auto it = threads_.begin(); it != threads_.end(); ++it)
      if (*it == thread) {
        threads_.erase(it);
        break;
      }
    return nullptr;
  }
  return thread;
}

std::vector<std::string> ThreadOwner::StopAll(unsigned waitMs) {
  std::vector<std::shared_ptr<WorkerThread>> all;
  {
    std::lock_guard<std::mutex> hold(lock_);
    all = threads_;
  }
  for (auto& t : all) t->RequestStop();
  // One deadline covers all the threads: time spent waiting for one shortens the wait for the
  // rest, so the whole stays within waitMs.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  std::vector<std::string> held;
  for (auto& t : all) {
    if (t->WaitEnded(deadline)) continue;
    // ended_ is checked again under the lock, so a thread that ended after its wait timed out is
    // not flagged.
    std::lock_guard<std::mutex> hold(t->lock_);
    if (t->ended_) continue;
    t->abandoned_ = true;
    held.push_back(t->name_);
  }
  return held;
}

void HoldIfAbandoned() {
  WorkerThread* self = currentThread;
  if (!self) return;
  std::unique_lock<std::mutex> hold(self->lock_);
  // Nothing wakes it: the process ends around it.
  self->endedChanged_.wait(hold, [self] { return !self->abandoned_; });
}
