/*
 * Makes the hooks' decisions without calling Windows. HotKeyAction maps a Windows-key press to its
 * table index, and the other two functions read the controller's hook-mode bits.
 */
#include "hot_keys.h"

#include "quorlin_wire.h"

const unsigned char HotKeyTable[HOT_KEY_COUNT] = {
    'X', 'Z', 'C', 'V', 'B', 'Q', 'A', 'T', 'W', 'U', 'P',
    'S', 'G', 'H', 'Y', 'N', 'I', 0x26 /* up */, 0x28 /* down */, 0x27 /* right */, 0x25 /* left */, 'L',
};

int HotKeyAction(unsigned virtualKey, unsigned long keyFlags, int windowsKeyDown) {
  int i;
  if ((keyFlags & 0xC0000000UL) == 0xC0000000UL || !windowsKeyDown) return -1;
  /* For example, a press of 'C' with a Windows key held returns 2. */
  for (i = 0; i < HOT_KEY_COUNT; i++)
    if (HotKeyTable[i] == virtualKey) return i;
  return -1;
}

int HotKeysByHook(unsigned long hookMode) { return (hookMode & QUORLIN_HOOK_KEYS_ELSEWHERE) == 0; }

int MiddleClickTaken(unsigned long hookMode, int (*ctrlDown)(void)) {
  /* CLICK_ELSEWHERE outranks CLICK_WITH_CTRL: when both bits are set, ctrlDown is never called. */
  if (hookMode & QUORLIN_HOOK_CLICK_ELSEWHERE) return 0;
  if (hookMode & QUORLIN_HOOK_CLICK_WITH_CTRL) return ctrlDown();
  return 1;
}
