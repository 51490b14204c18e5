// The hook library's keystroke decision and its key table against the action catalogue.
#include <gtest/gtest.h>

#include "actions/actions.h"
extern "C" {
#include "hot_keys.h"
}

namespace {

TEST(HotKeys, TheHookTableIsTheCataloguesHotKeyColumn) {
  ASSERT_EQ(ActionCount, HOT_KEY_COUNT);
  for (int i = 0; i < ActionCount; ++i) {
    EXPECT_EQ(ActionCatalogue[i].VirtualKey, HotKeyTable[i]) << ActionCatalogue[i].Name;
    EXPECT_EQ(i, HotKeyAction(ActionCatalogue[i].VirtualKey, 0x00000001, 1)) << ActionCatalogue[i].Name;
  }
}

TEST(HotKeys, OnlyAPressWithAWindowsKeyOfAListedKeyAsksForAnAction) {
  const struct {
    unsigned key;
    unsigned long flags;
    int windowsKey;
    int action;
  } cases[] = {
      {'B', 0x00300001UL, 1, 4},   // first press
      {'B', 0x40300001UL, 1, 4},   // auto-repeat: previous state down, no transition
      {'B', 0xC0300001UL, 1, -1},  // release
      {'B', 0x80300001UL, 1, 4},   // transition bit alone is not a release
      {'B', 0x00300001UL, 0, -1},  // no Windows key
      {'M', 0x00300001UL, 1, -1},  // not listed
      {0x26, 0x01480001UL, 1, 17}, // up arrow: volume up
      {0x25, 0x014B0001UL, 1, 20}, // left arrow: back 5 seconds
      {0x6C, 0x00260001UL, 1, -1},  // the keypad separator, not L (virtual keys of letters are capitals)
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.action, HotKeyAction(c.key, c.flags, c.windowsKey)) << c.key << " " << std::hex << c.flags;
}

}  // namespace
