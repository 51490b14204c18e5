#include "hot_keys.h"

const unsigned char HotKeyTable[HOT_KEY_COUNT] = {
    'X', 'Z', 'C', 'V', 'B', 'Q', 'A', 'T', 'W', 'U', 'P',
    'S', 'G', 'H', 'Y', 'N', 'I', 0x26 /* up */, 0x28 /* down */, 0x27 /* right */, 0x25 /* left */, 'L',
};

int HotKeyAction(unsigned virtualKey, unsigned long keyFlags, int windowsKeyDown) {
  int i;
  if ((keyFlags & 0xC0000000UL) == 0xC0000000UL || !windowsKeyDown) return -1;
  for (i = 0; i < HOT_KEY_COUNT; i++)
    if (HotKeyTable[i] == virtualKey) return i;
  return -1;
}
