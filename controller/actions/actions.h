// The action catalogue and its dispatcher. Actions are numbered 1 to 22; ExecAction takes the
// index (number - 1) and a set: set 0 is the catalogue, set 1 the mouse hook's commands.
#pragma once
#include <cstdint>

#include "actions/action_context.h"

class Desktop;

struct TActionInfo {
  int Number;
  const char* Name;      // the catalogue's own name; users see the language file's texts
  const char* HotKey;    // pressed together with a Windows key
  uint8_t VirtualKey;    // the key's virtual-key code, as the hook library sees it
  int TimerNumber;       // TimerAction selecting it, 0 when the timers cannot run it
  int TrayMenuItem;      // item of the tray menu's Actions submenu, 0 when none
  const char* WebLabel;  // the label of its link on the web remote's status page
  void (*Run)(ActionContext& context);  // the operation, on the calling thread
};

constexpr int ActionCount = 22;
extern const TActionInfo ActionCatalogue[ActionCount];

// The row of action `number` (1..22); null outside.
const TActionInfo* FindAction(int number);

// Runs one action on the calling thread and returns when it has finished.
// Set 0: index 0..21 runs action index + 1, others show IncorrectActionBox.
// Set 1: index 0 opens the hot button panel, others show IncorrectActionBox.
// Any other set does nothing.
void ExecAction(ActionContext& context, uint8_t index, uint8_t set);

void IncorrectActionBox(ActionContext& context);

// Runs action `number` (1..22) on the calling thread, as the catalogue's row does; nothing outside.
void RunAction(ActionContext& context, int number);
