// What a key or a middle click means under the user's input choices: the hotkeys (through the
// hook library's Windows key or as system hotkeys), the media keys and the panel click. The
// Win32 side registers what SystemHotKeys lists, routes WM_HOTKEY through DecideKey and hands
// the hook library HookModeFor.
#pragma once
#include <string>
#include <vector>

#include "player/player_link.h"
#include "settings/input_choices.h"

// Modifier bits as WM_HOTKEY and RegisterHotKey carry them.
namespace keymod {
constexpr unsigned kAlt = 0x1;
constexpr unsigned kCtrl = 0x2;
constexpr unsigned kShift = 0x4;
constexpr unsigned kWin = 0x8;
constexpr unsigned kAll = kAlt | kCtrl | kShift | kWin;
}  // namespace keymod

// The modifiers a choice registers its hotkeys with; 0 for Win (the hook's) and Off.
unsigned RegisteredModifiers(HotKeyModifier modifier);

// What a key press asks for: nothing (it passes on), an action by index (0..21, as message
// 1037 carries it), or Play/Pause, which depends on the player's state (PlayPauseAction).
struct KeyDecision {
  enum class Kind { PassOn, Action, PlayPause };
  Kind kind = Kind::PassOn;
  int index = -1;
  bool operator==(const KeyDecision& other) const { return kind == other.kind && index == other.index; }
};

// `held` is the keymod bits held with `virtualKey`. Win: the Windows key with a listed key,
// other modifiers not looked at (the hook's rule). A registered choice: exactly its modifiers,
// as the system matches them. Media keys (when on): the key with no modifier at all.
KeyDecision DecideKey(const InputChoices& choices, unsigned virtualKey, unsigned held);

// The action number Play/Pause runs: Pause Track while the player plays or pauses, Run Winamp
// when it does not run, Play Track otherwise; the tray icon's left click does the same.
int PlayPauseAction(PlayerStatus status);

// One system hotkey: its identifier on the main window, modifiers and virtual key.
struct SystemHotKey {
  int id = 0;
  unsigned modifiers = 0;
  unsigned virtualKey = 0;
};
// Identifiers: 1 + action index for the 22 hotkeys, kMediaKeyIdBase + n for the media keys.
constexpr int kMediaKeyIdBase = 101;
// Every hotkey the choices register: the 22 with a registered modifier, then the four media
// keys when they are on.
std::vector<SystemHotKey> SystemHotKeys(const InputChoices& choices);

// The combination of action `index` (0..21) under `modifier`: "X" (Win, and Off), "Ctrl+Alt+X".
std::string ActionKeyName(HotKeyModifier modifier, int index);

// The four media keys in the order of their identifiers.
struct MediaKey {
  unsigned virtualKey;
  int actionNumber;  // 0 for Play/Pause
};
constexpr MediaKey kMediaKeys[] = {
    {0xB3, 0},  // VK_MEDIA_PLAY_PAUSE
    {0xB2, 4},  // VK_MEDIA_STOP: Stop Track
    {0xB0, 5},  // VK_MEDIA_NEXT_TRACK
    {0xB1, 2},  // VK_MEDIA_PREV_TRACK
};
// The media key a hotkey identifier stands for (0..3), or -1 for an action's hotkey.
int MediaKeyOf(int id);

// The hook library's mode for the choices (QUORLIN_HOOK_* bits of quorlin_wire.h).
unsigned long HookModeFor(const InputChoices& choices);

// Who opens the panel for a middle click at `place` with Ctrl held or not: the mouse hook
// (which swallows the click), the tray icon's notification (the click reached the icon), or
// nobody, and the click passes on to the window beneath untouched.
enum class ClickPlace { Window, TrayIcon };
enum class ClickOutcome { OpenedByHook, OpenedByTrayIcon, PassedOn };
// The tray icon's middle click opens the panel unless the choice is Off, or Ctrl is asked for
// and not held. (The hook takes the click first where its mode says so.)
bool TrayMiddleClickOpensPanel(PanelClick click, bool ctrlHeld);
ClickOutcome DecideMiddleClick(PanelClick click, ClickPlace place, bool ctrlHeld);

// The tray menu item that opens the panel beside the icon is there only with PanelClick=Off.
bool TrayMenuOpensPanel(PanelClick click);
