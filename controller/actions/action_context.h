// What an action runs with: the program's desktop, settings, player link and macro runner, handed down
// from the one place that makes them (the program at start-up, a fixture in the tests).
#pragma once
#include <functional>

class Desktop;
class MacroRunner;
class PlayerLink;
class SettingsStore;

struct ActionContext {
  Desktop& desktop;
  SettingsStore& settings;
  PlayerLink& player;
  MacroRunner& macros;
  // What (index 0, set 1) runs: the hot button panel, set by the user interface at start-up
  // before any hotkey can arrive. Empty: that command does nothing.
  std::function<void()> openPanel;
};
