/*
 * Tracks one slot per window kind, on the main thread. A claim blocks a second open before the
 * window exists, SetOpenWindow fills it in, and a release frees the slot.
 */
#include "ui/open_windows_win.h"

#include <initializer_list>

namespace {

struct Slot {
  bool claimed = false;
  HWND window = nullptr;
};

// Indexed by the enum's value: Settings, About, Panel.
Slot slots[3];

Slot& SlotOf(OpenWindowKind kind) { return slots[static_cast<int>(kind)]; }

}  // namespace

bool ClaimOpenWindow(OpenWindowKind kind) {
  Slot& slot = SlotOf(kind);
  if (slot.claimed) return false;
  // A fresh claim drops any window left from before.
  slot = Slot{true, nullptr};
  return true;
}

void SetOpenWindow(OpenWindowKind kind, HWND window) { SlotOf(kind).window = window; }

HWND OpenWindow(OpenWindowKind kind) { return SlotOf(kind).window; }

void ReleaseOpenWindow(OpenWindowKind kind) { SlotOf(kind) = Slot{}; }

void EndOpenDialogs() {
  for (OpenWindowKind dialog : {OpenWindowKind::Settings, OpenWindowKind::About})
    if (HWND window = OpenWindow(dialog)) EndDialog(window, 0);
  // The panel is not a dialog, so it is destroyed instead.
  if (HWND panel = OpenWindow(OpenWindowKind::Panel)) DestroyWindow(panel);
}
