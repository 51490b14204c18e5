// The program's portable parts, made in one place and wired to each other: the settings store,
// one owner for every thread, the player link over a port, the macro runner, the context actions
// run with, and the workers. The program makes one over the Win32 desktop and player port; a test makes one over
// its doubles, the same way.
#pragma once
#include <string>
#include <vector>

#include "actions/action_context.h"
#include "actions/macros.h"
#include "actions/workers.h"
#include "platform/threads.h"
#include "player/player_link.h"
#include "settings/settings.h"

class ProgramParts {
 public:
  // `desktop` and `port` outlive the parts; `programFolder` ends with its separator.
  ProgramParts(Desktop& desktop, PlayerPort& port, const std::string& programFolder)
      : settings(programFolder),
        player(port, settings, desktop, threads),
        macros(threads),
        actions{desktop, settings, player, macros, {}},
        workers(actions, threads) {}
  ProgramParts(const ProgramParts&) = delete;
  ProgramParts& operator=(const ProgramParts&) = delete;

  // Shutdown: ends the workers' and the macro thread's turns, then asks every thread to stop and
  // waits for them, at most `waitMs` in all. Answers the names of those still running then;
  // they are given up (see THREADS.md), and the parts must then never be destroyed.
  std::vector<std::string> StopThreads(unsigned waitMs = WorkersShutdownWaitMs) {
    workers.RetireAll();
    macros.EndRuns();
    return threads.StopAll(waitMs);
  }

  SettingsStore settings;  // outlives every thread, which may read it to the end
  ThreadOwner threads;     // made before, gone after every part that may start threads on it
  PlayerLink player;
  MacroRunner macros;
  ActionContext actions;
  Workers workers;
};
