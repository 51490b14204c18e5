// Every thread of the program besides the main thread starts here, through one owner that
// shutdown asks to stop them all and waits for within a bound. A thread is never ended from
// outside: it is asked to stop, notices at its next poll (its wait between polls returns at
// once), and returns by itself.
#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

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

// One thread started by a `ThreadOwner`. The thread keeps this object alive until its body has
// returned, so dropping every other reference to a thread that is still busy is safe.
class WorkerThread {
 public:
  explicit WorkerThread(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  void RequestStop() { stop_.Request(); }
  bool StopRequested() const { return stop_.Requested(); }
  bool Ended() const;
  // Running and not asked to stop.
  bool Live() const { return !StopRequested() && !Ended(); }
  // Waits until the body has returned, at the latest until `deadline`; true when it has.
  bool WaitEnded(std::chrono::steady_clock::time_point deadline) const;

 private:
  friend class ThreadOwner;
  friend void HoldIfAbandoned();
  const std::string name_;
  StopSignal stop_;
  mutable std::mutex lock_;  // guards the two below
  mutable std::condition_variable endedChanged_;
  bool ended_ = false;
  bool abandoned_ = false;  // shutdown stopped waiting for it
};

class ThreadOwner {
 public:
  // Runs `body` on a thread of its own, named for reports. Null when the system gives no thread.
  std::shared_ptr<WorkerThread> Start(std::string name, std::function<void(const StopSignal&)> body);
  // Asks every thread started here to stop and waits for them, at most `waitMs` in all. Answers
  // the names of those still running then (empty when all ended); they are given up, see
  // `HoldIfAbandoned`.
  std::vector<std::string> StopAll(unsigned waitMs);

 private:
  std::mutex lock_;  // guards threads_; never held while a thread is waited for
  std::vector<std::shared_ptr<WorkerThread>> threads_;  // ended ones are dropped at the next Start
};

// Called by a thread back from a wait that can outlast shutdown's bound (a message box waiting
// for the user). When shutdown has given this thread up meanwhile, it never returns: the
// program's globals may be being destroyed, and the end of the process takes the thread. Does
// nothing on a thread no owner started.
void HoldIfAbandoned();
