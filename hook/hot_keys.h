/* The hook library's decision for one keystroke, apart from the hook itself so that it can be
   tested anywhere. Plain C without a C runtime. */
#ifndef QUORLIN_HOT_KEYS_H
#define QUORLIN_HOT_KEYS_H

#define HOT_KEY_COUNT 22

/* Virtual-key codes; position = the index posted to the controller (action number - 1). */
extern const unsigned char HotKeyTable[HOT_KEY_COUNT];

/* The action index (0..21) that `virtualKey` asks for, or -1 for none. `keyFlags` is the
   keyboard hook's lParam; a release (transition bits 30 and 31 both set) asks for nothing, and
   neither does a key pressed without a Windows key held. */
int HotKeyAction(unsigned virtualKey, unsigned long keyFlags, int windowsKeyDown);

#endif
