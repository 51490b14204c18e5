// The thread under each background worker, and the stop request it checks at every poll.
// A worker is never ended from outside: it is asked to stop, notices at its next poll (its
// wait between polls returns at once), and returns by itself.
#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class StopSignal {
 public:
  void Request();
  bool Requested() const;
  // Waits `milliseconds`, or less when a stop is requested meanwhile. True when stopped.
  bool Wait(unsigned milliseconds) const;

 private:
  mutable std::mutex lock_;
  mutable std::condition_variable changed_;
  bool requested_ = false;
};

// Calls `pass` at once and then every `periodMs`, until it answers false or a stop is requested.
void PollUntilStopped(const StopSignal& stop, unsigned periodMs, const std::function<bool()>& pass);

class WorkerThread {
 public:
  // Runs `body` on a thread of its own. Null when the system gives no thread. The thread keeps
  // the returned object alive until the body has returned, so dropping every other reference
  // to a worker that is still busy is safe.
  static std::shared_ptr<WorkerThread> Start(std::function<void(const StopSignal&)> body);

  void RequestStop() { stop_.Request(); }
  bool StopRequested() const { return stop_.Requested(); }
  bool Ended() const;
  // Running and not asked to stop.
  bool Live() const { return !StopRequested() && !Ended(); }
  // Waits until the body has returned, at the latest until `deadline`; true when it has.
  bool WaitEnded(std::chrono::steady_clock::time_point deadline) const;

 private:
  StopSignal stop_;
  mutable std::mutex lock_;
  mutable std::condition_variable endedChanged_;
  bool ended_ = false;
};
