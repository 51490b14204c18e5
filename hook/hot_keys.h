/* The hook library's decisions for one keystroke and one middle click, apart from the hook
   itself so that they can be tested anywhere. Plain C without a C runtime. */
#ifndef QUORLIN_HOT_KEYS_H
#define QUORLIN_HOT_KEYS_H

#define HOT_KEY_COUNT 22

/* Virtual-key codes; position = the index posted to the controller (action number - 1). */
extern const unsigned char HotKeyTable[HOT_KEY_COUNT];

/* The action index (0..21) that `virtualKey` asks for, or -1 for none. `keyFlags` is the
   keyboard hook's lParam; a release (transition bits 30 and 31 both set) asks for nothing, and
   neither does a key pressed without a Windows key held. */
int HotKeyAction(unsigned virtualKey, unsigned long keyFlags, int windowsKeyDown);

/* Whether the keyboard hook takes the hotkeys, under the main window's hook mode
   (QUORLIN_HOOK_* bits of quorlin_wire.h). */
int HotKeysByHook(unsigned long hookMode);

/* Whether the mouse hook takes a middle-button press (and so swallows it) under `hookMode`;
   `ctrlDown` is asked for only when the mode needs it. */
int MiddleClickTaken(unsigned long hookMode, int (*ctrlDown)(void));

#endif
